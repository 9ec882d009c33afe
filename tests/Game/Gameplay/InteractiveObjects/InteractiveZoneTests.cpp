/*
 * Moves a player's transform through interactive zones and compares the resulting enter and exit
 * notifications with an expected sequence. MovePlayer changes the sensor position and runs one
 * frame, in which the controller tests its zones; hooks and subscribed events append to one shared
 * journal, so a single comparison checks both what fired and in which order. Some tests clear the
 * journal after their setup frames, because initialisation writes to it as well. The trigger and
 * touch button tests also count task completions, apart from the journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveTrigger.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Support/EngineTest.h"

namespace {

// A zone kind that journals its hooks.
class JournalZone : public IInteractiveZone {
public:
    // Stays null until MakeZone sets it after adding the component. "init" is still recorded
    // because Initialize runs in the first frame and not inside AddComponent.
    std::vector<std::string>* journal = nullptr;
    void Initialize() override { Note("init"); }
    void InteractiveZone_OnEnter() override { Note("enter"); }
    void InteractiveZone_OnExit() override { Note("exit"); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(GameObject()->Name() + " " + what);
    }
};

class InteractiveZoneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = Engine::GameObject::Create("Controller")->AddComponent<InteractiveController>();
        sensor = Engine::GameObject::Create("Player")->Transform();
        controller->Construct(sensor);
    }

    template <class T>
    std::shared_ptr<T> MakeZone(const std::string& name, Engine::Vector3 position) {
        auto object = Engine::GameObject::Create(name);
        object->Transform()->SetPosition(position);
        auto zone = object->AddComponent<T>();
        // Only JournalZone has this member, so the assignment has to be discarded at compile time
        // for the other zone types.
        if constexpr (std::is_same_v<T, JournalZone>) zone->journal = &journal;
        // The name is captured by value because the callbacks run after the reference parameter
        // has gone out of scope. For a JournalZone the hook entry ("Z enter") comes before the
        // event entry ("Z OnEntered").
        zone->OnEntered.Subscribe([this, name] { journal.push_back(name + " OnEntered"); });
        zone->OnExited.Subscribe([this, name] { journal.push_back(name + " OnExited"); });
        return zone;
    }

    void MovePlayer(Engine::Vector3 position) {
        sensor->SetPosition(position);
        Step();
    }

    std::shared_ptr<InteractiveController> controller;
    std::shared_ptr<Engine::Transform> sensor;
    std::vector<std::string> journal;
};

TEST_F(InteractiveZoneTest, AZoneIsEnteredStrictlyInsideItsRadiusOncePerVisit) {
    auto zone = MakeZone<JournalZone>("Z", {10.0f, 0.0f, 0.0f});
    // The offset moves the tested centre to (10, 1, 0). With radius 2, the player at (10, 3, 0) is
    // exactly 2 away and stays out, at (10, 2.9, 0) it is 1.9 away and enters, and at (11, 1, 0.5)
    // it is about 1.12 away, still inside, so no second entry follows.
    zone->PositionOffset = {0.0f, 1.0f, 0.0f};
    EXPECT_FLOAT_EQ(zone->InteractiveRadius, 2.0f);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Z init"}));

    MovePlayer({10.0f, 3.0f, 0.0f});  // exactly at the radius: outside
    MovePlayer({10.0f, 2.9f, 0.0f});
    MovePlayer({11.0f, 1.0f, 0.5f});
    MovePlayer({20.0f, 0.0f, 0.0f});
    // A second frame outside must add nothing, since the exit belongs to the change and not to
    // each frame spent outside.
    MovePlayer({30.0f, 0.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"Z init", "Z enter", "Z OnEntered", "Z exit", "Z OnExited"}));
    EXPECT_EQ(controller->ZoneCount(), 1u);

    // A zone switched off in the hierarchy is left at the next test.
    journal.clear();
    MovePlayer({10.0f, 1.0f, 0.0f});
    zone->GameObject()->SetActive(false);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Z enter", "Z OnEntered", "Z exit", "Z OnExited"}));
}

TEST_F(InteractiveZoneTest, SwitchingInteractionOffExitsEveryZoneOnceAndOnAgainEntersAtTheNextFrame) {
    MakeZone<JournalZone>("A", {0.0f, 0.0f, 0.0f});
    MakeZone<JournalZone>("B", {1.0f, 0.0f, 0.0f});
    MakeZone<JournalZone>("Far", {50.0f, 0.0f, 0.0f});
    Step();
    journal.clear();
    InteractiveController::SetCanInteractive(false);
    // Three frames give one exit pair for each of the two entered zones. Far was never entered and
    // so has nothing to leave.
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A exit", "A OnExited", "B exit", "B OnExited"}));
    journal.clear();
    MovePlayer({0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(journal.empty());
    // The switch is static and not tied to this fixture's controller, and the test ends with it on
    // again.
    InteractiveController::SetCanInteractive(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A OnEntered", "B enter", "B OnEntered"}));
}

TEST_F(InteractiveZoneTest, ALockedZoneNeitherEntersNorExitsAndUnlockingEntersItAgain) {
    auto zone = MakeZone<JournalZone>("Z", {0.0f, 0.0f, 0.0f});
    Step();
    journal.clear();
    zone->LockInteraction();  // leaves properly first
    EXPECT_EQ(journal, (std::vector<std::string>{"Z exit", "Z OnExited"}));
    EXPECT_TRUE(zone->IsLocked());
    journal.clear();
    // Both ways in are tried while the zone is locked: a direct OnEnter call, then walking out to
    // a distance of 9 and back.
    zone->OnEnter();
    MovePlayer({9.0f, 0.0f, 0.0f});
    MovePlayer({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(journal.empty());
    zone->UnlockInteraction();
    // The player already stands in the zone, but unlocking does not activate it; the entry comes
    // with the next frame.
    EXPECT_FALSE(zone->IsActivated());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Z enter", "Z OnEntered"}));
}

TEST_F(InteractiveZoneTest, WithoutASensorNothingIsTestedAndDestroyedZonesLeaveTheList) {
    // Replaces the sensor passed in SetUp. Zone and player are both at the origin, so a distance
    // test would enter the zone at once.
    controller->Construct(nullptr);
    auto zone = MakeZone<JournalZone>("Z", {0.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Z init"}));
    // No frame runs before the count, so the zone has to leave the list during DestroyImmediate
    // itself.
    Engine::DestroyImmediate(zone->GameObject());
    EXPECT_EQ(controller->ZoneCount(), 0u);
}

TEST_F(InteractiveZoneTest, ATriggerCompletesItsTaskOnTheFirstEntryOnly) {
    auto trigger = MakeZone<InteractiveTrigger>("T", {5.0f, 0.0f, 0.0f});
    int enters = 0, exits = 0, completions = 0;
    // Kept in a variable so that the same action can be handed to RemoveListener_OnEnter later.
    Engine::Action<> onEnter = [&] { ++enters; };
    trigger->AddListener_OnEnter(onEnter);
    trigger->AddListener_OnExit([&] { ++exits; });
    // Adding 100 makes a wrongly kept first action visible: both running would give 101 instead of
    // 1.
    trigger->SetOnCompleteTaskAction([&] { completions += 100; });
    trigger->SetOnCompleteTaskAction([&] { ++completions; });  // replaces the first
    EXPECT_FALSE(trigger->IsComplete());
    EXPECT_EQ(trigger->GetSceneObject(), trigger->GameObject());

    for (int visit = 0; visit < 2; ++visit) {
        MovePlayer({5.0f, 0.0f, 0.0f});
        MovePlayer({0.0f, 0.0f, 0.0f});
    }
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(trigger->IsComplete());

    // An action handed over after completion is never invoked.
    trigger->SetOnCompleteTaskAction([&] { ++completions; });
    trigger->RemoveListener_OnEnter(onEnter);
    // This third entry would raise enters to 3 if the listener were still attached, and
    // completions to 2 if the late action ran.
    MovePlayer({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(enters, 2);
}

TEST_F(InteractiveZoneTest, ATriggerEnteredBeforeAQuestWaitsForItIsAlreadyComplete) {
    auto trigger = MakeZone<InteractiveTrigger>("T", {0.0f, 0.0f, 0.0f});
    // The player starts at the origin, inside the zone, so one frame completes the trigger
    // although no completion action was set.
    Step();
    EXPECT_TRUE(trigger->IsComplete());
}

TEST_F(InteractiveZoneTest, ATouchButtonCountsTouchesOnlyWhileThePlayerIsInside) {
    auto viewObject = Engine::GameObject::Create("View");
    auto view = viewObject->AddComponent<Modules::BaseUI::BaseUIView>();
    auto buttonObject = Engine::GameObject::Create("Button");
    auto engineButton = buttonObject->AddComponent<Engine::UI::Button>();
    auto button = buttonObject->AddComponent<Modules::BaseUI::SimpleButton>();
    auto touch = MakeZone<TouchButton_Event>("B", {5.0f, 0.0f, 0.0f});
    touch->SetView(view);
    touch->SetButton(button);
    // The scene events share the journal with OnEntered and OnExited, which fixes their order: the
    // scene event comes first on entering and on leaving.
    touch->OnTouch_Event.AddListener([this] { journal.push_back("touch"); });
    touch->OnEnter_Event.AddListener([this] { journal.push_back("enter event"); });
    touch->OnExit_Event.AddListener([this] { journal.push_back("exit event"); });
    int completions = 0;
    touch->SetOnCompleteTaskAction([&] { ++completions; });
    Step();
    EXPECT_FALSE(view->IsShow());  // hidden at registration

    engineButton->Click();  // outside: ignored
    EXPECT_TRUE(journal.empty());
    MovePlayer({5.0f, 0.0f, 0.0f});
    EXPECT_TRUE(view->IsShow());
    engineButton->Click();
    engineButton->Click();
    // Both clicks count as touches, but only the first completes the task.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(touch->IsComplete());
    MovePlayer({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter event", "B OnEntered", "touch", "touch", "exit event", "B OnExited"}));

    // The scene-event form touches without the check.
    journal.clear();
    touch->TouchAction();
    EXPECT_EQ(journal, (std::vector<std::string>{"touch"}));
}

} // namespace
