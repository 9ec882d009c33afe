/*
 * Steps the views that fade and scale through their effects and samples alpha, scale and active
 * state at the start, the middle and the end. On a FadeScaleUIView the event and the input flags
 * change at once, while a plain hide deactivates the object only when its fade ends. SetUp stops
 * game time, so those views can move only by real time; the ScaleUIView test turns it on again
 * because that view follows game time. Much of the rest concerns a show that interrupts a hide,
 * where the old effect must not switch off the object that was just shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Tweens/Eases.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/FadeScaleUIView.h"
#include "Modules/BaseUI/ScaleUIView.h"
#include "ViewFixture.h"

namespace {

using Modules::BaseUI::FadeScaleUIView;
using Modules::BaseUI::ScaleUIView;

class FadeScaleTest : public BaseUITesting::ViewTest {
protected:
    // The canvas group sits on the view's own object and the scaled rectangle on a child, so the
    // two effects can be read apart. The wiring is complete before a test body runs.
    void SetUp() override {
        ViewTest::SetUp();
        object = MakeObject("Menu");
        panel = MakeObject("Panel", object);
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        view = object->AddComponent<FadeScaleUIView>();
        view->SetCanvasGroup(group);
        view->SetScaleObject(Rect(panel));
        view->OnShow.Subscribe([this] { journal.push_back("shown"); });
        view->OnHide.Subscribe([this] { journal.push_back("hidden"); });
        // The views play in real time: pausing the game must not stop them.
        Engine::Time::SetTimeScale(0.0f);
    }

    // Reads x alone, which is enough as long as the effect scales evenly.
    float Scale() const { return panel->Transform()->LocalScale().x; }

    std::shared_ptr<Engine::GameObject> object, panel;
    std::shared_ptr<Engine::UI::CanvasGroup> group;
    std::shared_ptr<FadeScaleUIView> view;
    std::vector<std::string> journal;
};

TEST_F(FadeScaleTest, ShowFromInactiveFadesAndPopsInWhileThePauseHolds) {
    // Starting inactive is what makes the fade begin at 0; an active view goes on from its current
    // alpha.
    object->SetActive(false);
    view->Show();
    EXPECT_EQ(journal, std::vector<std::string>{"shown"}); // at once, not at the end
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());

    // Halfway through 0.7 seconds. Alpha and scale run on different curves, and OutBack
    // overshoots, so the scale may pass 1 before it settles there.
    Step(0.35f);
    EXPECT_NEAR(group->Alpha(), Engine::Eases::Evaluate(Engine::Tweens::DEFAULT_EASE, 0.5f), 1e-5f);
    EXPECT_NEAR(Scale(), Engine::Eases::Evaluate(Engine::Ease::OutBack, 0.5f), 1e-5f);
    Step(0.35f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(view->EffectDuration(), 0.7f);
}

TEST_F(FadeScaleTest, ShowOnAHalfFadedViewGoesOnFromItsAlphaButRestartsTheScale) {
    view->Hide();
    Step(0.35f);
    const float alpha = group->Alpha();
    // The alpha has to be strictly between the ends, or the comparison after Show could not tell
    // "goes on" from "restarts".
    ASSERT_GT(alpha, 0.0f);
    ASSERT_LT(alpha, 1.0f);

    view->Show();
    EXPECT_EQ(group->Alpha(), alpha);
    EXPECT_EQ(Scale(), 0.0f);
    // This ends 0.35 + 0.7 = 1.05 seconds after Hide, well past the 0.7 at which the hide would
    // have deactivated the object.
    Step(0.7f);
    EXPECT_TRUE(object->ActiveSelf()); // the killed hide fade no longer deactivates it
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden", "shown"}));
}

TEST_F(FadeScaleTest, HideJumpsToFullSizeShrinksAndDeactivatesAtTheEnd) {
    // Starting at half size tells a jump to 1 apart from a shrink that goes on from the current
    // scale.
    panel->Transform()->SetLocalScale(Engine::Vector3::One() * 0.5f);
    view->Hide();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(journal, std::vector<std::string>{"hidden"});
    Step(0.35f);
    // The scale runs from 1 down to 0, so halfway it is 1 minus the eased value. InBack first dips
    // below 0, which makes the panel swell a little before it shrinks.
    EXPECT_NEAR(Scale(), 1.0f - Engine::Eases::Evaluate(Engine::Ease::InBack, 0.5f), 1e-5f);
    EXPECT_TRUE(object->ActiveSelf());
    Step(0.35f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(FadeScaleTest, LockFadesOutAndBlocksShowsUntilUnlocked) {
    view->Lock();
    Step(0.7f);
    EXPECT_FALSE(object->ActiveSelf());
    view->Show();
    EXPECT_FALSE(object->ActiveSelf());
    view->Unlock();
    EXPECT_FALSE(object->ActiveSelf());
    view->Show();
    EXPECT_TRUE(object->ActiveSelf());
    // The blocked Show and the Unlock leave no entry; "hidden" comes from Lock.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden", "shown"}));
}

TEST_F(FadeScaleTest, HideImmediatelyDeactivatesInTheSameCall) {
    view->Show();
    // Stops early in the show, so both effects are still running when the immediate hide has to
    // override them.
    Step(0.1f);
    view->HideImmediately();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(FadeScaleTest, LoadedFromATemplateWithoutScaleOnlyTheAlphaChanges) {
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    // The scale of 0.5 is neither 0 nor 1, so a scale effect that ran in spite of "useScale" being
    // false would change it. The view finds its canvas group through "$ref", which names the "$id"
    // of the component before it.
    files->Set("Templates/Popup.json", R"({"$type": "Engine::ObjectTemplate", "root": {
        "name": "Popup", "transform": {"$type": "Engine::RectTransform", "scale": {"x": 0.5, "y": 0.5, "z": 0.5}},
        "components": [
          {"$type": "Engine::UI::CanvasGroup", "$id": "group", "alpha": 0},
          {"$type": "Modules::BaseUI::FadeScaleUIView", "canvasGroup": {"$ref": "group"},
           "effectDuration": 0.4, "useScale": false, "IsLocked": false}]}})");
    Engine::AssetDatabase assets(files);
    auto popup = assets.Load<Engine::ObjectTemplate>("Templates/Popup.json");
    // If loading fails, the first log entry is printed as the reason.
    ASSERT_TRUE(popup) << (log->Entries().empty() ? "" : log->Entries()[0].message);
    auto copy = popup->Instantiate();
    auto loaded = copy->GetComponent<FadeScaleUIView>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->EffectDuration(), 0.4f);

    loaded->Show(); // no scale object wired: not needed
    // The whole effect at the loaded duration of 0.4. With the 0.7 seconds of the other tests the
    // alpha would still be short of 1.
    Step(0.4f);
    EXPECT_EQ(copy->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(copy->Transform()->LocalScale().x, 0.5f);
}

TEST_F(FadeScaleTest, AScaleViewFollowsGameTimeAndAShowOutlivesTheHide) {
    auto holder = MakeObject("Popup");
    auto content = MakeObject("Content", holder);
    auto scale = holder->AddComponent<ScaleUIView>();
    scale->SetScaleObject(Rect(content));
    // Counts both events together and has to stay at 0: this view shows and hides without raising
    // either.
    int events = 0;
    scale->OnShow.Subscribe([&] { ++events; });
    scale->OnHide.Subscribe([&] { ++events; });

    scale->Hide();
    Step(1.0f);
    EXPECT_EQ(content->Transform()->LocalScale().x, 1.0f); // paused
    Engine::Time::SetTimeScale(1.0f);
    Step(0.7f);
    EXPECT_FALSE(holder->ActiveSelf());

    scale->Show();
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(content->Transform()->LocalScale().x, 0.0f);
    Step(0.7f);
    EXPECT_EQ(content->Transform()->LocalScale().x, 1.0f);

    scale->Hide();
    Step(0.35f);
    scale->Show(); // the hide runs on, but its end no longer deactivates
    // The interrupted hide needs another 0.35 seconds and the show 0.7, so both have ended when
    // the object is checked.
    Step(0.7f);
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(events, 0);

    scale->Lock();
    // Lock hides through the same effect, so its full length passes before the object is expected
    // to be inactive.
    Step(0.7f);
    EXPECT_FALSE(holder->ActiveSelf());
    scale->Show();
    EXPECT_FALSE(holder->ActiveSelf());
}

} // namespace
