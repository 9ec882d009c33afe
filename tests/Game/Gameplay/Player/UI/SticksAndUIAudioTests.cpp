/*
 * Tests the on-screen stick helpers and the interface sounds by stepping the engine and recording
 * what comes out. The stick tests log highlight calls and read angles, stick modes and sizes,
 * since several of these components act only as frames pass. The audio tests set up an audio
 * manager with separate music and sound sources, then compare the list of played clips with the
 * expected names. Components that need references when they come alive are added to an inactive
 * object, wired, and only then activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Input/OnScreenStick.h"
#include "Engine/Preferences/Preferences.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Audio/AudioButtonComponent.h"
#include "Game/Gameplay/Player/Audio/ButtonAudioObserver.h"
#include "Game/Gameplay/Player/Audio/PlayMusicSystem.h"
#include "Game/Gameplay/Player/Audio/PlaySoundAction_Asset.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/DynamicHeightAdjuster.h"
#include "Game/Gameplay/Player/UI/JoystickByMagnitudeSelector.h"
#include "Game/Gameplay/Player/UI/JoystickDirectionView.h"
#include "Game/Gameplay/Player/UI/JoystickFieldHandler.h"
#include "Game/Gameplay/Player/UI/ScreenStickInitializer.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using namespace Engine;
using Modules::BaseUI::Selectable::ISelectable;
using Modules::BaseUI::Selectable::SelectableComponent;

namespace {

// Records each select and unselect.
class RecordingSelectable : public ISelectable {
public:
    void Select() override { calls.push_back("select"); }
    void Unselect() override { calls.push_back("unselect"); }
    std::vector<std::string> calls;
};

class ShootInput : public Game::Core::PlayerInputManager {
public:
    bool GetShootDown() const override { return shoot; }
    bool shoot = false;
};

class SticksTest : public EngineTesting::EngineTest {
protected:
    // Each call makes a new component, but all of them report to the one recorder of the fixture,
    // so its list holds the calls in order.
    std::shared_ptr<SelectableComponent> Highlight() {
        auto component = GameObject::Create("Highlight")->AddComponent<SelectableComponent>();
        component->SetSelectables({recorder});
        return component;
    }
    std::shared_ptr<RecordingSelectable> recorder = std::make_shared<RecordingSelectable>();
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(SticksTest, TheFieldReleasesAtCreationAndPressesTheStickWhichSelectsTheHighlight)
{
    auto stick = GameObject::Create("Stick")->AddComponent<Game::Gameplay::JoystickView>();
    int ups = 0;
    stick->OnPressUp.Subscribe([&ups] { ++ups; });
    auto fieldObject = GameObject::Create("Field");
    // Kept inactive until the stick and the highlight are set, because the handler uses both as
    // soon as it is created.
    fieldObject->SetActive(false);
    auto field = fieldObject->AddComponent<Game::Gameplay::JoystickFieldHandler>();
    field->SetJoystickView(stick);
    field->SetActiveComponent(Highlight());
    fieldObject->SetActive(true); // creation: release, unselect, then follow the stick
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(recorder->calls, Calls{"unselect"});

    field->OnPointerDown({});
    field->OnPointerUp({});
    // The field is not touched here, so the fourth call, a select, can only come from the handler
    // listening to the stick. The count of releases stays at two: one from creation and one from
    // the field.
    stick->OnPointerDown({}); // a press on the stick itself counts as well
    EXPECT_EQ(recorder->calls, (Calls{"unselect", "select", "unselect", "select"}));
    EXPECT_EQ(ups, 2);

    Engine::Destroy(fieldObject);
    // A step lets the destruction go through before the stick is released. A handler still
    // subscribed would then add a fifth call.
    Step();
    stick->Up();
    EXPECT_EQ(recorder->calls.size(), 4u);
}

TEST_F(SticksTest, TheArrowPointsFromTheCentreTowardTheKnob)
{
    struct Case {
        // Angles are measured from straight up and grow counterclockwise, so right is -90 and left
        // is 90. Straight down comes out as -180, not 180. The centre is at (10, 5) rather than
        // the origin, so the result must depend on the difference of the two points.
        float x, y, angle;
    } cases[] = {{0, 1, 0}, {1, 0, -90}, {-1, 0, 90}, {0, -1, -180}, {1, 1, -45}};
    for (const auto& c : cases) EXPECT_NEAR(JoystickDirectionView::Angle(10 + c.x, 5 + c.y, 10, 5), c.angle, 1e-4f) << c.x << "," << c.y;

    auto make = [](const char* name, Vector3 position) {
        auto object = GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        rect->SetPosition(position);
        return rect;
    };
    auto knob = make("Knob", {3, 4, 0});
    auto centre = make("Centre", {2, 4, 0});
    auto arrow = make("Arrow", {0, 0, 0});
    GameObject::Create("Direction")->AddComponent<JoystickDirectionView>()->SetTransforms(knob, centre, arrow);
    Step();
    // The knob lies one unit to the right of the centre, which means a turn of -90 degrees. That
    // turns the up axis (0, 1) into (1, 0). Comparing directions avoids depending on how the
    // rotation is stored.
    const Vector3 pointing = arrow->Rotation() * Vector3{0, 1, 0}; // the arrow's up axis
    EXPECT_NEAR(pointing.x, 1.0f, 1e-4f);
    EXPECT_NEAR(pointing.y, 0.0f, 1e-4f);
}

TEST_F(SticksTest, HoldingShootSelectsTheHighlightOnceAndReleasingUnselectsOnce)
{
    auto selector = GameObject::Create("Selector")->AddComponent<JoystickByMagnitudeSelector>();
    selector->SetActiveComponent(Highlight());
    auto input = GameObject::Create("Input")->AddComponent<ShootInput>();
    // Shoot is already held before any context exists, so the later select proves that the
    // selector picks up the current state once it finds the input.
    input->shoot = true;
    Steps(3); // no gameplay context yet: nothing happens, and it keeps looking
    EXPECT_TRUE(recorder->calls.empty());

    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    Corvel::Contexts::GameContextAPI::AddPlayerInputHandler(*context, std::make_shared<Game::Core::PlayerInputHandler>(input));
    // Five steps with the button held must give a single select: the selector reacts to a change
    // of state, not to each frame.
    Steps(5);
    EXPECT_EQ(recorder->calls, Calls{"select"});
    EXPECT_TRUE(selector->IsActive());
    input->shoot = false;
    // Likewise five released steps add one unselect, and the next press needs only one step to
    // select again.
    Steps(5);
    input->shoot = true;
    Step();
    EXPECT_EQ(recorder->calls, (Calls{"select", "unselect", "select"}));
}

TEST_F(SticksTest, TheStickModeIsSetAFifthOfASecondAfterEachEnable)
{
    auto stickObject = GameObject::Create("Stick");
    // Inactive while the stick is assigned, so the delay starts with the activation below.
    stickObject->SetActive(false);
    auto stick = stickObject->AddComponent<Input::OnScreenStick>();
    stickObject->AddComponent<Game::Gameplay::ScreenStickInitializer>()->SetStick(stick);
    stickObject->SetActive(true);
    Steps(9); // 0.18 s
    EXPECT_EQ(stick->Behaviour(), Input::StickBehaviour::RelativePositionWithStaticOrigin);
    // Steps last 0.02 s, so eleven of them make 0.22 s and pass the 0.2 s delay that nine had not
    // reached.
    Steps(2);
    EXPECT_EQ(stick->Behaviour(), Input::StickBehaviour::ExactPositionWithStaticOrigin);

    // A different mode is set first, so finding the static origin again shows that enabling the
    // object a second time restarts the delay and applies the mode anew.
    stick->SetBehaviour(Input::StickBehaviour::ExactPositionWithDynamicOrigin);
    stickObject->SetActive(false);
    stickObject->SetActive(true);
    Steps(11);
    EXPECT_EQ(stick->Behaviour(), Input::StickBehaviour::ExactPositionWithStaticOrigin);
}

TEST_F(SticksTest, TheHeightAdjusterTakesTheReferenceHeightAndKeepsTheWidth)
{
    auto target = GameObject::Create("Target")->AddComponent<RectTransform>();
    auto reference = GameObject::Create("Reference")->AddComponent<RectTransform>();
    target->SetSizeDelta({120, 40});
    reference->SetSizeDelta({300, 75});
    auto adjuster = GameObject::Create("Adjuster")->AddComponent<Game::Gameplay::UI::DynamicHeightAdjuster>();
    adjuster->TargetElement = target;
    Step(); // without a reference nothing changes
    EXPECT_EQ(target->SizeDelta(), (Vector2{120, 40}));
    adjuster->ReferenceElement = reference;
    Step();
    EXPECT_EQ(target->SizeDelta(), (Vector2{120, 75}));
    // A reference lower than the target's present 75 shows that the height is copied in both
    // directions, not only raised. The width stays 120 although the reference is 300 wide.
    reference->SetSizeDelta({300, 20});
    Step();
    EXPECT_EQ(target->SizeDelta(), (Vector2{120, 20}));
}

namespace {

class UIAudioTest : public EngineTesting::EngineTest {
protected:
    // The data path and the preferences are set before the audio manager is created, so it starts
    // from an empty store in the temporary folder.
    void SetUp() override {
        EngineTest::SetUp();
        FileSystem::SetPersistentDataPath(folder.Path().string());
        Preferences::Reset();
        auto object = GameObject::Create("Audio");
        music = object->AddComponent<Audio::AudioSource>();
        sound = object->AddComponent<Audio::AudioSource>();
        // Lives until SetUp returns, and so covers adding the manager as well as handing it both
        // sources.
        ConstructionScope scope;
        auto manager = object->AddComponent<Game::Core::AudioManager>();
        manager->SetMusicSource(music);
        manager->SetSoundSource(sound);
        Step();
        // Drops anything played during start-up, so each test begins with an empty list.
        Audio::AudioSystem::Current().ClearPlayed();
    }
    // The clip names played, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        // An entry without a clip becomes an empty name instead of being skipped, which keeps the
        // number and order of plays intact.
        for (const auto& played : Audio::AudioSystem::Current().Played()) names.push_back(played.clip ? played.clip->Name() : "");
        return names;
    }
    // A null parent leaves the button outside any container.
    static std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::string& name, const std::shared_ptr<GameObject>& parent) {
        auto object = GameObject::Create(name);
        if (parent) object->Transform()->SetParent(parent->Transform());
        return object->AddComponent<Modules::BaseUI::SimpleButton>();
    }

    // The engine is torn down first, while the temporary path is still set; the folder itself is a
    // member and outlives this call.
    void TearDown() override {
        EngineTest::TearDown();
        Preferences::Reset();
        FileSystem::Reset();
    }

    TestSupport::TempFolder folder;
    std::shared_ptr<Audio::AudioSource> music, sound;
    std::shared_ptr<Audio::AudioClip> click = std::make_shared<Audio::AudioClip>("click");
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(UIAudioTest, AButtonClicksOnlyWhileItsAudioComponentIsEnabled)
{
    auto button = Button("Button", nullptr);
    auto holder = GameObject::Create("Sound");
    // The clip and the button must be in place before the component is enabled, since that is when
    // it starts listening to the button.
    holder->SetActive(false);
    auto audio = holder->AddComponent<Game::Gameplay::AudioButtonComponent>();
    audio->SetAudioClip(click);
    audio->SetButton(button);
    holder->SetActive(true);
    button->OnUserClicked.Invoke();
    // Three clicks are made, but the middle one falls while the component is disabled, so two
    // plays are expected.
    audio->SetEnabled(false);
    button->OnUserClicked.Invoke();
    audio->SetEnabled(true);
    button->OnUserClicked.Invoke();
    EXPECT_EQ(Played(), (Names{"click", "click"}));
    // Stops the test here if nothing was played, because the next line reads the first entry.
    ASSERT_FALSE(Audio::AudioSystem::Current().Played().empty());
    EXPECT_EQ(Audio::AudioSystem::Current().Played()[0].source, sound.get());
}

TEST_F(UIAudioTest, TheObserverGivesEveryButtonUnderItsContainerAClickAndTheActionsPlayTheirClips)
{
    auto container = GameObject::Create("Panel");
    auto shown = Button("Shown", container);
    auto hidden = Button("Hidden", container);
    // Deactivated before Init to check that the observer also reaches inactive buttons: of the
    // three clicks below, those of the shown and hidden buttons play, and the one outside the
    // container is silent.
    hidden->GameObject()->SetActive(false);
    auto outside = Button("Outside", nullptr);
    auto list = std::make_shared<Game::Core::AudioListConfig>();
    list->AudioClips = {click};
    Game::Gameplay::ButtonAudioObserver observer;
    observer.SetAudioList(list);
    observer.SetContainer(container->Transform());
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    observer.Init(*context);
    shown->OnUserClicked.Invoke();
    hidden->OnUserClicked.Invoke();
    outside->OnUserClicked.Invoke();
    EXPECT_EQ(Played(), (Names{"click", "click"}));

    // Removes the two button clicks, so the final list holds only the music and the action.
    Audio::AudioSystem::Current().ClearPlayed();
    auto theme = std::make_shared<Audio::AudioClip>("theme");
    Game::Gameplay::PlayMusicSystem musicSystem;
    musicSystem.SetMusicClip(theme);
    musicSystem.Init(*context);
    EXPECT_EQ(music->Clip(), theme);
    EXPECT_TRUE(music->IsPlaying());

    Game::Gameplay::PlaySoundAction_Asset asset;
    asset.SetClip(click);
    auto entity = std::make_shared<Corvel::Entities::Entity>();
    // Create returns a callable that can be run repeatedly, and each run plays the clip once.
    auto action = asset.Create(*entity);
    action();
    action();
    // Music and sounds are recorded in the same list, so the theme started by Init comes before
    // the two clicks.
    EXPECT_EQ(Played(), (Names{"theme", "click", "click"}));
}
