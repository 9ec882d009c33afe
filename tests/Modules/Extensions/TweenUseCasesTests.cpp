/*
 * Runs the tween helpers on one panel by stepping time by hand and checking values part-way and at
 * the end. The timer follows the game's time scale, while the show and hide tweens are tested with
 * the scale at zero and must still advance. Callbacks write to a journal, so a test can tell at
 * which point each had run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/ICanvasGroupView.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Support/EngineTest.h"

namespace {

using Modules::Extensions::TweenUseCases;
using TweenParams = Modules::BaseUI::Tween::TweenParams;

// Looks up both parts on its own object, so the fixture must add the rect transform and the canvas
// group for them to be found.
class PanelView : public Engine::Component, public virtual Modules::BaseUI::ICanvasGroupView {
public:
    std::shared_ptr<Engine::RectTransform> RectTransform() const override {
        return std::dynamic_pointer_cast<Engine::RectTransform>(Transform());
    }
    std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroup() const override {
        return GetComponent<Engine::UI::CanvasGroup>();
    }
};

class TweenUseCasesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = Engine::GameObject::Create("Panel");
        object->AddComponent<Engine::RectTransform>();
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        view = object->AddComponent<PanelView>();
    }

    static TweenParams Params(float start, float end, float duration) {
        TweenParams p;
        p.StartValue = start;
        p.EndValue = end;
        p.Duration = duration;
        return p; // Linear, the data default
    }

    float Scale() const { return view->RectTransform()->LocalScale().x; }

    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Engine::UI::CanvasGroup> group;
    std::shared_ptr<PanelView> view;
    std::vector<std::string> journal;
};

TEST_F(TweenUseCasesTest, TimerFollowsGameTimeAndChangesNothing) {
    bool done = false;
    Engine::Tween timer = TweenUseCases::Timer(1.0f);
    timer.OnComplete([&] { done = true; });
    Engine::Time::SetTimeScale(0.0f);
    Step(5.0f);
    EXPECT_FALSE(done);
    Engine::Time::SetTimeScale(1.0f);
    Step(0.5f);
    EXPECT_FALSE(done);
    Step(0.5f);
    EXPECT_TRUE(done);

    // Timer(0) completes at the next tween update.
    bool zero = false;
    TweenUseCases::Timer(0.0f).OnComplete([&] { zero = true; });
    EXPECT_FALSE(zero);
    Step(0.0f);
    EXPECT_TRUE(zero);
}

TEST_F(TweenUseCasesTest, TimerTiedToAnObjectDiesWithItWithoutCompleting) {
    auto owner = Engine::GameObject::Create("Spawner");
    bool done = false;
    TweenUseCases::Timer(1.0f).SetLink(owner).OnComplete([&] { done = true; });
    Step(0.5f);
    Engine::Destroy(owner);
    // Gives the destruction a frame to take effect. The next step then passes the moment when the
    // timer would have completed, proving that it was dropped.
    Step(0.1f);
    Step(1.0f);
    EXPECT_FALSE(done);
    EXPECT_EQ(Engine::Tweens::ActiveTweens(), 0);
}

TEST_F(TweenUseCasesTest, ShowAndHideTweensRunWhilePausedAndCallBackAsTold) {
    Engine::Time::SetTimeScale(0.0f);

    TweenUseCases::ScaleShow(view->RectTransform(), Params(0.5f, 1.0f, 1.0f), [&] { journal.push_back("start"); });
    EXPECT_EQ(Scale(), 0.5f); // scale-from sets the start at once
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    Step(0.5f);
    // Halfway from 0.5 to 1 is 0.75, reached although game time stands still.
    EXPECT_FLOAT_EQ(Scale(), 0.75f);
    Step(0.5f);
    EXPECT_EQ(Scale(), 1.0f);

    group->SetAlpha(0.4f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    // The start and end values lie far outside the alpha range, so any use of them would show.
    TweenUseCases::FadeShow(view, Params(7.0f, 9.0f, 1.0f), [&] { journal.push_back("shown"); });
    EXPECT_TRUE(group->Interactable());
    EXPECT_EQ(journal.back(), "shown");
    Step(0.5f);
    // 0.4 plus half of the remaining 0.6 gives 0.7.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.7f); // from its current alpha; start and end values unused
    Step(0.5f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    // FadeShow turns on Interactable but leaves BlocksRaycasts as it was.
    EXPECT_FALSE(group->BlocksRaycasts());

    TweenUseCases::FadeHide(view, Params(0.0f, 1.0f, 1.0f), [&] { journal.push_back("hidden"); });
    // Input is cut off as the fade begins, while the callback waits until it ends.
    EXPECT_FALSE(group->Interactable());
    Step(0.5f);
    EXPECT_NE(journal.back(), "hidden");
    Step(0.5f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(journal.back(), "hidden");

    TweenUseCases::ScaleHide(view->RectTransform(), Params(1.0f, 0.0f, 1.0f), [&] { journal.push_back("scaled"); });
    Step(1.0f);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(journal.back(), "scaled");
}

TEST_F(TweenUseCasesTest, ScaleFadeShowAndHide) {
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    // The first parameters drive the scale and the second the fade, so after 0.5 the alpha is done
    // while the scale is halfway.
    TweenUseCases::ScaleFadeShow(view, Params(0.0f, 1.0f, 1.0f), Params(0.0f, 0.0f, 0.5f), [&] {
        journal.push_back(group->Interactable() ? "start after" : "start before");
    });
    EXPECT_EQ(journal, std::vector<std::string>{"start before"}); // onStart runs first
    EXPECT_TRUE(group->Interactable());
    Step(0.5f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);

    TweenUseCases::ScaleFadeHide(view, Params(1.0f, 0.5f, 2.0f), Params(0.0f, 1.0f, 1.0f),
                                 [&] { journal.push_back("hidden"); });
    EXPECT_FALSE(group->Interactable());
    Step(1.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    // The callback does not wait for the scale tween, which runs for another 1 after the fade
    // ends.
    EXPECT_EQ(journal.back(), "hidden");
    Step(1.0f);
    EXPECT_EQ(Scale(), 0.5f);
}

TEST_F(TweenUseCasesTest, TweensAreTiedToTheViewAndMissingCallbacksAreSkipped) {
    TweenUseCases::FadeHide(view, Params(0.0f, 1.0f, 1.0f));
    TweenUseCases::ScaleShow(view->RectTransform(), Params(0.0f, 1.0f, 1.0f));
    // One tween each: starting them without a callback must not fail.
    EXPECT_EQ(Engine::Tweens::ActiveTweens(), 2);
    Engine::DestroyImmediate(object);
    Step(0.5f);
    EXPECT_EQ(Engine::Tweens::ActiveTweens(), 0);
}

} // namespace
