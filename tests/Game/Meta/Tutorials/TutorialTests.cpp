/*
 * Checks how tutorial steps advance and how tips are shown, finished and completed by player
 * actions. TutorialState is tested on its own through the events it raises. TipsTest builds a
 * presenter with its windows, and tips made by MakeTip show themselves through it and write their
 * events to a shared list. The checkers sit on top: each listens to a button, joystick, inventory
 * or item card, and finishes its tips once one of them has been shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UI/ViewFixture.h"
#include "Game/Meta/Tutorials/TutorialCheckInventories.h"
#include "Game/Meta/Tutorials/TutorialCheckInventoryItemSelected.h"
#include "Game/Meta/Tutorials/TutorialCheckJoystickView.h"
#include "Game/Meta/Tutorials/TutorialCheckUIButton.h"
#include "Game/Meta/Tutorials/TutorialState.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "Game/Meta/Tutorials/TutorialUseCases.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Support/EngineTest.h"

namespace {

using namespace Game::Meta;

class TutorialStateTests : public EngineTesting::EngineTest {};

TEST_F(TutorialStateTests, StepsStartFinishAndCompleteInOrder) {
    // The arguments are the current index and the number of steps, so -1 of 5 means that step 0
    // comes next.
    TutorialState state(-1, 5);
    std::vector<std::string> events;
    state.OnStepStarted.Subscribe([&](int step) { events.push_back("start " + std::to_string(step)); });
    state.OnStepFinished.Subscribe([&](int step) { events.push_back("finish " + std::to_string(step)); });
    state.OnCompleted.Subscribe([&] { events.push_back("done"); });
    state.StartNextStep();
    EXPECT_EQ(events, (std::vector<std::string>{"start 0"}));
    // The running step does not count as passed until it is finished.
    EXPECT_FALSE(state.IsStepPassed(0));
    // FinishStep(true) finishes the current step and starts the next. Four calls lead from step 0
    // to step 4, so 3 is passed and 4 is running.
    for (int i = 0; i < 4; ++i) state.FinishStep(true);
    EXPECT_TRUE(state.IsStepPassed(3));
    EXPECT_FALSE(state.IsStepPassed(4));
    events.clear();
    // The last step has no successor: completion is reported instead of a "start 5".
    state.FinishStep(true);
    EXPECT_EQ(events, (std::vector<std::string>{"finish 4", "done"}));
    EXPECT_TRUE(state.IsCompleted());
    state.StartNextStep();
    EXPECT_EQ(events.back(), "done");
    // Completed, the index stays at the count, so each load of a completed tutorial saves it
    // unchanged instead of counting up.
    EXPECT_EQ(state.CurrentStepIndex(), 5);
    // Finishing after completion still raises the event, now with 5, which is the count and not a
    // valid step. Listeners must not use the number as an index unchecked.
    state.FinishStep(false);
    EXPECT_EQ(events.back(), "finish 5");
    // An index inside the range is taken as it is, even when it leads back out of the completed
    // state.
    state.SetupIndex(2);
    EXPECT_EQ(state.CurrentStepIndex(), 2);
}

TEST_F(TutorialStateTests, ASavedIndexOutsideTheStepsIsClampedWithAWarning) {
    // The index that was loaded, the index after clamping, and what the following StartNextStep
    // raises.
    struct Case {
        int saved;
        int taken;
        std::vector<std::string> events;
    };
    // Values are clamped to -1..5: 2147483647 becomes 5, which is already complete and gives
    // "done", while -7 becomes -1 and gives "start 0". A saved 3 goes on with step 4. The smallest
    // int is written as -2147483647 - 1 because 2147483648 does not fit in an int, and the minus
    // sign is applied only afterwards.
    const Case cases[] = {
        {2147483647, 5, {"done"}},
        {-7, -1, {"start 0"}},
        {-2147483647 - 1, -1, {"start 0"}},
        {5, 5, {"done"}},
        {3, 3, {"start 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The log lives as long as the test, so without this the warnings of earlier rows would be
        // counted again.
        log->Clear();
        TutorialState state(-1, 5);
        std::vector<std::string> events;
        state.OnStepStarted.Subscribe([&](int step) { events.push_back("start " + std::to_string(step)); });
        state.OnCompleted.Subscribe([&] { events.push_back("done"); });
        // As the camp tutorial's loader does.
        state.SetupIndex(c.saved);
        EXPECT_EQ(state.CurrentStepIndex(), c.taken);
        state.StartNextStep();
        EXPECT_EQ(events, c.events);
        // An index inside the range, the bounds included, must be taken without a warning.
        if (c.saved == c.taken) {
            EXPECT_TRUE(log->Messages(Engine::LogLevel::Warning).empty());
        } else {
            // Comparing the whole list also proves that exactly one warning was written.
            EXPECT_EQ(log->Messages(Engine::LogLevel::Warning),
                      std::vector<std::string>{"TutorialState: the saved step index " + std::to_string(c.saved) +
                                               " is outside -1..5; it is taken as " + std::to_string(c.taken)});
        }
    }
}

// A scene with the tip presenter: two screen windows with continue buttons, one world-space
// window and the black screen with its hole and blocker.
class TipsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ConstructionScope scope;
        // Made before the world window. Only windows with a button add to the list of buttons, so
        // buttons[i] belongs to screenViews[i].
        for (int i = 0; i < 2; ++i) screenViews.push_back(MakeWindow("Tip" + std::to_string(i), true));
        worldView = MakeWindow("WorldTip", false);
        auto blackObject = Engine::GameObject::Create("BlackScreen");
        blackScreen = blackObject->AddComponent<TutorialBlackScreen>();
        blackScreen->SetCanvasGroup(blackObject->AddComponent<Engine::UI::CanvasGroup>());
        blackScreen->SetScaleObject(blackObject->AddComponent<Engine::RectTransform>());
        hole = Engine::GameObject::Create("Hole")->AddComponent<Engine::RectTransform>();
        blocker = Engine::GameObject::Create("Blocker");
        blackScreen->SetZone(hole, blocker);
        presenter = Engine::GameObject::Create("Tips")->AddComponent<TutorialTipsController>();
        // The views are handed over once they are fully wired. The order of the screen windows
        // matters, as the presenter goes through them in turn.
        presenter->SetViews(blackScreen, {screenViews[0], screenViews[1]}, {worldView});
        presenter->OnClickToContinueButtonClicked.Subscribe([this] { events.push_back("continue"); });
    }

    // Also appends the new button to "buttons". Without a button the view gets a null one, as the
    // world window does.
    std::shared_ptr<TutorialTipUIView> MakeWindow(const std::string& name, bool withButton) {
        auto object = Engine::GameObject::Create(name);
        auto view = object->AddComponent<TutorialTipUIView>();
        view->SetCanvasGroup(object->AddComponent<Engine::UI::CanvasGroup>());
        view->SetScaleObject(object->AddComponent<Engine::RectTransform>());
        std::shared_ptr<Modules::BaseUI::SimpleButton> button;
        if (withButton) {
            auto buttonObject = Engine::GameObject::Create(name + ".Continue");
            buttonObject->AddComponent<Engine::UI::Button>();
            button = buttonObject->AddComponent<Modules::BaseUI::SimpleButton>();
            buttons.push_back(button);
        }
        view->SetWidgets(nullptr, Engine::GameObject::Create(name + ".Name")->AddComponent<Engine::UI::Text>(), nullptr, button);
        return view;
    }

    std::shared_ptr<StartTutorialTip> MakeTip(const std::string& name) {
        auto tip = Engine::GameObject::Create(name)->AddComponent<StartTutorialTip>();
        tip->SetTip(nullptr, "Tip." + name, "Tip." + name + ".Text", nullptr);
        // The name is captured by value because the listeners outlive this call and its reference
        // parameter.
        tip->OnTipStart().AddListener([this, name] { events.push_back("start " + name); });
        tip->OnTipComplete().AddListener([this, name] { events.push_back("complete " + name); });
        tip->OnTipCompleteDelayed().AddListener([this, name] { events.push_back("delayed " + name); });
        return tip;
    }

    // Hiding fades out first; the windows are inactive once the fades have run.
    void Settle() { Steps(60, 0.02f); }

    std::vector<std::shared_ptr<TutorialTipUIView>> screenViews;
    std::shared_ptr<TutorialTipUIView> worldView;
    std::vector<std::shared_ptr<Modules::BaseUI::SimpleButton>> buttons;
    std::shared_ptr<TutorialBlackScreen> blackScreen;
    std::shared_ptr<Engine::RectTransform> hole;
    std::shared_ptr<Engine::GameObject> blocker;
    std::shared_ptr<TutorialTipsController> presenter;
    std::vector<std::string> events;
};

TEST_F(TipsTest, ThePresenterStartsHiddenAndUsesItsWindowsInTurn) {
    EXPECT_EQ(TutorialTipsController::Instance(), presenter);
    for (const auto& view : screenViews) EXPECT_FALSE(view->IsShow());
    EXPECT_FALSE(worldView->IsShow());
    EXPECT_FALSE(blackScreen->IsShow());

    // The presenter moves to the next window before it shows a tip: from 0 to 1 for the first,
    // then round to 0 for the second. The last argument leaves the continue button off.
    presenter->ShowTip(nullptr, "Tip.A", "Tip.A.Text", nullptr, false);
    EXPECT_EQ(presenter->ActiveTipUIView(), screenViews[1]);  // the first tip takes the second window
    EXPECT_FALSE(buttons[1]->IsShow());
    EXPECT_EQ(presenter->CurrentTipId(), "Tip.A");
    // This overload also takes the place and size of the hole in the black screen. Both flags are
    // on, so the continue button and the black screen appear.
    presenter->ShowTip(nullptr, "Tip.B", "Tip.B.Text", nullptr, {10.0f, 20.0f, 0.0f}, {50.0f, 60.0f}, true, true);
    EXPECT_EQ(presenter->ActiveTipUIView(), screenViews[0]);
    // The old window counts as shown until its fade has run, so the frames must pass before the
    // check.
    Settle();
    EXPECT_FALSE(screenViews[1]->IsShow());
    EXPECT_TRUE(buttons[0]->IsShow());
    EXPECT_TRUE(blackScreen->IsShow());
    EXPECT_TRUE(hole->Position() == Engine::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_TRUE(hole->SizeDelta() == Engine::Vector2(50.0f, 60.0f));
    EXPECT_TRUE(blocker->ActiveSelf());

    // A world-space tip replaces the screen tip and takes the black screen and its blocker away
    // with it.
    presenter->ShowTip_WorldSpace(nullptr, "Tip.C", "Tip.C.Text", nullptr);
    EXPECT_EQ(presenter->ActiveTipUIView(), worldView);
    Settle();
    EXPECT_FALSE(screenViews[0]->IsShow());
    EXPECT_FALSE(blackScreen->IsShow());
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(TipsTest, AClickToContinueTipFinishesOnTheContinuePressAndFiresItsDelayedEventLater) {
    auto tip = MakeTip("aim");
    tip->SetUseBlackScreen(true);
    // The third flag makes the tip wait for the continue button, and 0.1 is the delay in seconds
    // before the delayed event.
    tip->SetModes(false, false, true, 0.1f);
    tip->ShowTip();
    EXPECT_TRUE(tip->Activated());
    EXPECT_TRUE(blackScreen->IsShow());
    EXPECT_EQ(events, (std::vector<std::string>{"start aim"}));

    // The first tip uses the second window, hence button 1. The presenter reports the press before
    // the tip completes, and the tip counts as finished at once, without waiting for the delayed
    // event.
    buttons[1]->Click();
    EXPECT_EQ(events, (std::vector<std::string>{"start aim", "continue", "complete aim"}));
    EXPECT_TRUE(tip->IsShowed());
    // Four steps reach 0.08 s, still inside the 0.1 s delay. The fifth reaches 0.1 s and fires the
    // event.
    Steps(4, 0.02f);
    EXPECT_EQ(events.back(), "complete aim");
    Step(0.02f);
    EXPECT_EQ(events.back(), "delayed aim");
    Settle();
    EXPECT_FALSE(screenViews[1]->IsShow());
    EXPECT_FALSE(blackScreen->IsShow());

    events.clear();
    tip->ShowTip();  // finished: nothing, not even its start event
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(presenter->ActiveTipUIView(), nullptr);
}

TEST_F(TipsTest, CompletingTipsNeedsOneOfThemShownAndThenFinishesThemAll) {
    auto first = MakeTip("first");
    auto second = MakeTip("second");
    // The list holds weak pointers and does not keep the tips alive; "first" and "second" do.
    const std::vector<std::weak_ptr<StartTutorialTip>> tips{first, second};
    EXPECT_FALSE(TutorialUseCases::TryCompleteTip(tips));
    EXPECT_FALSE(first->IsShowed());

    first->ShowTip();  // a plain tip: no continue button
    EXPECT_FALSE(buttons[1]->IsShow());
    // One shown tip is enough to finish the whole list. "second" was never on screen, yet it is
    // done, and a later ShowTip on it does nothing.
    EXPECT_TRUE(TutorialUseCases::TryCompleteTip(tips));
    EXPECT_TRUE(first->IsShowed());
    EXPECT_TRUE(second->IsShowed());
    Settle();
    EXPECT_FALSE(screenViews[1]->IsShow());
    events.clear();
    second->ShowTip();
    EXPECT_TRUE(events.empty());
}

TEST_F(TipsTest, CheckersIgnoreActionsBeforeTheirTipsShowAndFinishThemAfter) {
    auto tip = MakeTip("press");
    auto buttonObject = Engine::GameObject::Create("Shoot");
    buttonObject->AddComponent<Engine::UI::Button>();
    auto shoot = buttonObject->AddComponent<Modules::BaseUI::SimpleButton>();
    // A tip of its own, so that the button's checker cannot finish the joystick's tip or the other
    // way round.
    auto joystickTip = MakeTip("stick");
    auto joystick = Engine::GameObject::Create("Stick")->AddComponent<Game::Gameplay::JoystickView>();
    auto checker = Engine::GameObject::Create("Check")->AddComponent<TutorialCheckUIButton>();
    checker->SetTargets({tip}, shoot, {});
    auto stickChecker = Engine::GameObject::Create("CheckStick")->AddComponent<TutorialCheckJoystickView>();
    stickChecker->SetTargets({joystickTip}, joystick);
    Step();  // the checkers start listening

    // These early actions are dropped, not remembered: showing a tip afterwards does not finish
    // it, and a new action is needed.
    shoot->Click();
    joystick->OnPointerDown({});
    EXPECT_FALSE(tip->IsShowed());
    EXPECT_FALSE(joystickTip->IsShowed());
    tip->ShowTip();
    shoot->Click();
    EXPECT_TRUE(tip->IsShowed());
    joystickTip->ShowTip();
    joystick->OnPointerDown({});
    EXPECT_TRUE(joystickTip->IsShowed());
}

TEST_F(TipsTest, TheInventoryCheckerFinishesOnAnyCountChangeOnceATipWasShownThenStopsListening) {
    auto tip = MakeTip("loot");
    auto pile = Engine::GameObject::Create("Pile")->AddComponent<SceneInventory>();
    auto bag = Engine::GameObject::Create("Bag")->AddComponent<SceneInventory>();
    auto checker = Engine::GameObject::Create("Check")->AddComponent<TutorialCheckInventories>();
    checker->SetTargets({tip}, {pile, bag});
    // The checker subscribes during this frame, so changes to the inventories only count after it.
    Step();
    const auto bandage = InventoryTesting::MakeItem("Bandage");

    pile->Inventory()->AddItems(bandage, 1);  // no tip shown yet: ignored, still listening
    EXPECT_FALSE(tip->IsShowed());
    // One subscription left means that the ignored change did not use up the checker.
    EXPECT_EQ(pile->Inventory()->OnCountChanged.Count(), 1u);
    tip->ShowTip();
    bag->Inventory()->AddItems(bandage, 1);  // the second inventory counts as well
    EXPECT_TRUE(tip->IsShowed());
    // The change in the bag ends the listening on both inventories, including the pile that did
    // not change this time.
    EXPECT_EQ(pile->Inventory()->OnCountChanged.Count(), 0u);
    EXPECT_EQ(bag->Inventory()->OnCountChanged.Count(), 0u);
}

TEST_F(TipsTest, TheItemSelectionCheckerFinishesOnlyOnACardOfItsItemOnceATipWasShown) {
    auto tip = MakeTip("pick");
    auto view = InventoryTesting::Instantiate(InventoryTesting::ViewJson("Bag", "", ""))->GetComponent<InventoryView>();
    const auto bandage = view->AddView(InventoryTesting::MakeItem("Bandage"));
    const auto scrap = view->AddView(InventoryTesting::MakeItem("Scrap"));
    // Adds empty slots behind the two items, so the last card is one without an item.
    view->FillEmpty(3);
    const auto freeSlot = view->ItemCards().back();
    auto checker = Engine::GameObject::Create("Check")->AddComponent<TutorialCheckInventoryItemSelected>();
    checker->SetTargets({tip}, view, InventoryTesting::MakeConfig(InventoryTesting::MakeItem("Bandage")));
    Step();

    bandage->OnClick();  // no tip shown yet: ignored, still listening
    EXPECT_FALSE(tip->IsShowed());
    tip->ShowTip();
    // Neither another item nor an empty slot finishes the tip, and the checker keeps its
    // subscription after both.
    scrap->OnClick();
    freeSlot->OnClick();
    EXPECT_FALSE(tip->IsShowed());
    EXPECT_EQ(view->OnItemViewClicked.Count(), 1u);
    // The matching card finishes the tip, and the checker then drops its subscription to the view.
    bandage->OnClick();
    EXPECT_TRUE(tip->IsShowed());
    EXPECT_EQ(view->OnItemViewClicked.Count(), 0u);
}

} // namespace
