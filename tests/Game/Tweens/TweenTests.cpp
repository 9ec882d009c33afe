/*
 * Runs the tween components frame by frame and compares the animated property and the raised
 * events with values worked out by hand. The fixture supplies an alpha tween from base 0 to target
 * 1 whose two kinds of end event write into one shared list, and Frames samples the alpha after
 * each quarter-second step. On it the tests check modes, timing, zero durations and enabling.
 * Later tests build their own objects for poses, rectangles, colours, animator clips and a light
 * loaded from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Game/Tweens/Animator_Tween.h"
#include "Game/Tweens/CanvasGroupAlphaLerp_Tween.h"
#include "Game/Tweens/ImageColorLerp_Tween.h"
#include "Game/Tweens/LightIntencity_Tween.h"
#include "Game/Tweens/TransformLerp_Tween.h"
#include "Game/Tweens/UISizeDelta_Tween.h"
#include "Game/Tweens/UITransformLerp_Tween.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = GameObject::Create("Panel");
        group = object->AddComponent<UI::CanvasGroup>();
        group->SetAlpha(0.0f);
        tween = object->AddComponent<CanvasGroupAlphaLerp_Tween>();
        tween->SetTarget(group);
        // The first argument is the state to move to, the second the base state: alpha 1 is the
        // target and 0 the base.
        tween->SetStates(1.0f, 0.0f);
        // Every end of a run leaves two entries, one from each kind of event, so counts in the
        // tests below are twice the number of ends.
        tween->OnCompleted.Subscribe([this] { events.push_back("completed"); });
        tween->EndEvent().AddListener([this] { events.push_back("end"); });
    }

    // The alpha after each of n frames of 0.25 s.
    std::vector<float> Frames(int n) {
        std::vector<float> alphas;
        for (int i = 0; i < n; ++i) {
            Step(0.25f);
            alphas.push_back(group->Alpha());
        }
        return alphas;
    }

    std::shared_ptr<UI::CanvasGroup> group;
    std::shared_ptr<CanvasGroupAlphaLerp_Tween> tween;
    std::vector<std::string> events;
};

} // namespace

// Runs one tween object through all cases in turn. PingPong_Loop, for example, reaches 1 at frame
// 2, 0 at frame 4 and 1 at frame 6, which makes three ends. Loop reaches its target at frame 2 but
// already shows 0 there, because the snap back falls in the same frame.
TEST_F(TweenTest, ModesDecideWhatFollowsARun)
{
    struct Case {
        TweenMode mode;
        float startAlpha;
        // The length of this list also sets how many frames are run for the case.
        std::vector<float> alphas; // after each 0.25 s frame, runs of 0.5 s each way
        int ends;
    };
    const Case cases[] = {
        {TweenMode::Once, 0.0f, {0.5f, 1.0f, 1.0f, 1.0f}, 1},
        {TweenMode::Loop, 0.0f, {0.5f, 0.0f, 0.5f, 0.0f}, 2},           // snaps back to base at each end
        {TweenMode::PingPong_Once, 0.0f, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f}, 2},
        {TweenMode::PingPong_Loop, 0.0f, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, 3},
        {TweenMode::Once, 0.6f, {0.8f, 1.0f}, 1},                       // starts where the property is
        {TweenMode::Once_BaseToLerp, 0.6f, {0.5f, 1.0f}, 1},            // always from the base state
    };
    for (const Case& c : cases) {
        // Prints the mode as a number on failure; the two Once cases share a number and are told
        // apart by their alphas.
        SCOPED_TRACE(static_cast<int>(c.mode));
        events.clear();
        // Ends what the previous case left running, since a looping mode does not stop by itself.
        // The events are cleared before this call, so a stop that raised an event would spoil the
        // count below.
        tween->StopTween();
        // Set after the stop, so that no older run can write over it, and before the start, which
        // reads it in the modes that begin at the current value.
        group->SetAlpha(c.startAlpha);
        tween->SetMode(c.mode);
        tween->SetDurations(0.5f, 0.5f);
        tween->StartTween_ToLerp();
        EXPECT_EQ(Frames(static_cast<int>(c.alphas.size())), c.alphas);
        EXPECT_EQ(events.size(), static_cast<std::size_t>(2 * c.ends));
        // Guards the access to the first element.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0], "completed"); // the code event before the configured one
    }
}

TEST_F(TweenTest, SmoothstepUnscaledTimeAndZeroDuration)
{
    tween->SetDurations(1.0f, 1.0f);
    tween->SetSmooth(true);
    tween->StartTween_ToLerp();
    // Smoothstep is t * t * (3 - 2t): at t = 0.25 that is 0.0625 * 2.5 = 0.15625, and at t = 0.5
    // it is 0.25 * 2 = 0.5.
    EXPECT_EQ(Frames(2), (std::vector<float>{0.15625f, 0.5f}));

    // Unscaled time runs on while the game is paused.
    tween->SetSmooth(false);
    tween->SetUnscaledTime(true);
    // The smooth run above stopped being sampled at 0.5, so the alpha is put back to get a plain
    // 0.25 after one frame.
    group->SetAlpha(0.0f);
    tween->StartTween_ToLerp();
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Frames(1), (std::vector<float>{0.25f}));
    tween->SetUnscaledTime(false);
    tween->StartTween_ToLerp(); // from 0.25 toward 1, in game time: frozen
    EXPECT_EQ(Frames(2), (std::vector<float>{0.25f, 0.25f}));
    // Game time has to run again before the last part, or its two extra frames could not show that
    // no late event follows.
    Time::SetTimeScale(1.0f);

    // A zero duration ends at once without moving the property; the events come once.
    events.clear();
    tween->SetDurations(0.0f, 0.0f);
    tween->StartTween_ToLerp();
    // The alpha is still the 0.25 of the frozen run and not the target 1.
    EXPECT_EQ(group->Alpha(), 0.25f);
    // No frame has passed since the start, so both events were raised inside the StartTween_ToLerp
    // call itself.
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "end"}));
    Frames(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, DisablingFreezesWithoutEventsAndPlayOnAwakeRestartsFromThere)
{
    tween->SetDurations(1.0f, 1.0f);
    tween->SetPlayOnAwake(true);
    tween->StartTween_ToLerp();
    Frames(2);
    tween->SetEnabled(false);
    // These four frames would have been enough to finish the run, had it gone on.
    Frames(4);
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_TRUE(events.empty());

    tween->SetEnabled(true); // plays on enable, from the current value
    // The new run takes the full second for the remaining way from 0.5 to 1, so each frame adds
    // 0.125 and not 0.25.
    EXPECT_EQ(Frames(2), (std::vector<float>{0.625f, 0.75f}));

    // A new start stops the running run: only the new one ends.
    tween->StartTween_FromBaseToLerp_Forced();
    // The forced start puts the alpha on the base state at once, before the first frame.
    EXPECT_EQ(group->Alpha(), 0.0f);
    Frames(4);
    // The replaced run was half a second from its end, so if it were still alive these four frames
    // would bring its events as well, four entries in place of two.
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "end"}));
    // Nothing is left running once the tween has ended.
    EXPECT_EQ(tween->RoutineCount(), 0u);
}

TEST_F(TweenTest, PoseTweensMoveTurnAndScaleLocally)
{
    auto door = GameObject::Create("Door");
    auto turn = door->AddComponent<TransformLerp_Tween>();
    turn->SetTarget(door->Transform());
    door->Transform()->SetLocalEulerAngles({0, -90, 0});
    // Takes the door's present pose as the base state, which is why the angle is set just before.
    turn->SetTransformToBase();
    EXPECT_NEAR(turn->BaseState().rotation.y, 270.0f, 1e-3f); // recorded made positive
    // A state lists position, rotation in degrees and scale. The door starts at position 0 and
    // scale 1, so half a second of the one-second run gives x = 1 and a scale of 1.5.
    turn->SetStates({{2, 0, 0}, {0, 90, 0}, {2, 2, 2}}, turn->BaseState());
    turn->SetDurations(1.0f, 1.0f);
    turn->StartTween_ToLerp();
    Step(0.5f);
    EXPECT_NEAR(door->Transform()->LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(door->Transform()->LocalScale().y, 1.5f, 1e-5f);
    // Halfway from 270 to 90 degrees along the shorter arc (180 either way) is a quarter turn off both.
    const float halfway = door->Transform()->LocalEulerAngles().y;
    EXPECT_TRUE(std::abs(halfway - 0.0f) < 1e-2f || std::abs(halfway - 180.0f) < 1e-2f) << halfway;
    Step(0.5f);
    EXPECT_NEAR(door->Transform()->LocalEulerAngles().y, 90.0f, 1e-2f);

    // A UI element moves toward another rect's world pose; a size tween toward its size.
    auto card = GameObject::Create("Card");
    auto cardRect = card->AddComponent<RectTransform>();
    auto slot = GameObject::Create("Slot");
    auto slotRect = slot->AddComponent<RectTransform>();
    slotRect->SetPosition({40, 10, 0});
    slotRect->SetSizeDelta({300, 120});
    auto move = card->AddComponent<UITransformLerp_Tween>();
    move->SetTarget(cardRect);
    move->SetDurations(0.5f, 0.5f);
    // Both card tweens start before the next Step, so they cover the same frames and do not
    // disturb each other: one writes the position, the other the size.
    move->ForceStartTween(slotRect);
    auto grow = card->AddComponent<UISizeDelta_Tween>();
    grow->SetTarget(cardRect);
    grow->SetDurations(0.5f, 0.5f);
    cardRect->SetSizeDelta({100, 100});
    // Records the size of (100, 100) set just above; the check at the end shows that
    // ForceStartTween leaves this base alone.
    grow->SetBaseTransform();
    grow->ForceStartTween(slotRect);
    Step(0.25f);
    // Half of the 0.5 s run: the position is halfway from 0 to (40, 10), and the size halfway from
    // (100, 100) to (300, 120). The card has no parent, so its local position can be compared with
    // the slot's world position.
    EXPECT_EQ(cardRect->LocalPosition(), Vector3(20, 5, 0));
    EXPECT_EQ(cardRect->SizeDelta(), Vector2(200, 110));
    Step(0.25f);
    EXPECT_EQ(cardRect->SizeDelta(), Vector2(300, 120));
    EXPECT_EQ(grow->BaseState(), Vector2(100, 100));
}

TEST_F(TweenTest, PalettesAnimatorClipsAndData)
{
    auto image = GameObject::Create("Badge")->AddComponent<UI::Image>();
    auto tint = image->GameObject()->AddComponent<ImageColorLerp_Tween>();
    tint->SetTarget(image);
    tint->SetColors({Color::Red(), Color::Green()});
    tint->SetDurations(0.5f, 0.5f);
    // The index picks a palette entry, here green. Only the end of the full 0.5 s is checked, so
    // the image's starting colour does not matter.
    tint->ChangeColor_Lerp(1);
    Step(0.5f);
    EXPECT_EQ(image->Color(), Color::Green());
    // The palette has indices 0 and 1, so 2 is refused with a message.
    tint->ChangeColor_Lerp(2);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Colour index 2 is outside the palette of 2"}));
    // Cleared because the next check compares the whole log again.
    log->Clear();

    auto hero = GameObject::Create("Hero");
    auto animator = hero->AddComponent<Animation::Animator>();
    auto wave = std::make_shared<Animation::AnimationClip>("Wave", 1.0f, false, std::vector<Animation::AnimationEvent>{});
    animator->SetRuntimeAnimatorController(std::make_shared<Animation::AnimatorController>(
        std::vector<Animation::AnimatorControllerParameter>{},
        std::vector<Animation::AnimatorState>{{"Idle", nullptr, 1.0f}, {"Wave", wave, 1.0f}}));
    auto clips = hero->AddComponent<Animator_Tween>();
    clips->SetAnimator(animator);
    clips->SetClips({wave});
    clips->ActivateAnimation(0);
    // Read without a Step in between: the state changes within the ActivateAnimation call.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animation::Animator::StringToHash("Wave"));
    clips->ActivateAnimation(1);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"No animation 1 to play (1 clips)"}));
    log->Clear();

    auto files = std::make_shared<MemoryAssetSource>();
    // The tween finds its light through the $ref to the $id in the same object. Mode 3 is read as
    // PingPong_Loop, and the two durations differ so that the way out and the way back can be told
    // apart.
    files->Set("Templates/Lamp.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Lamp", "components": [
        {"$type": "Engine::Rendering::Light", "$id": "light", "intensity": 0},
        {"$type": "LightIntencity_Tween", "light": {"$ref": "light"}, "intencity_Lerp": 4, "intencity_Base": 0,
         "tweenMode": 3, "playOnAwake": true, "lerpDuration": 0.5, "returnDuration": 1}]}})");
    AssetDatabase database(files);
    auto lamp = database.Load<ObjectTemplate>("Templates/Lamp.json")->Instantiate();
    ASSERT_TRUE(lamp);
    auto light = lamp->GetComponent<Rendering::Light>();
    auto flicker = lamp->GetComponent<LightIntencity_Tween>();
    EXPECT_EQ(flicker->Mode(), TweenMode::PingPong_Loop);
    EXPECT_EQ(flicker->ReturnDuration(), 1.0f);
    Step(0.25f);
    // Half of the 0.5 s way out from 0 to 4.
    EXPECT_EQ(light->Intensity(), 2.0f); // playing since it was enabled
    Steps(2, 0.25f);
    // The first of these two steps reaches 4; the second covers a quarter of the one-second
    // return, 4 - 4 * 0.25 = 3.
    EXPECT_EQ(light->Intensity(), 3.0f); // on its way back over one second
}
