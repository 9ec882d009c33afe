/*
 * Checks the order of events when a mission starts and ends, and that an ending takes effect once
 * per start. The fixture registers a MissionController, a HUD, a quest tracker and two recording
 * doubles in one GameContext. The doubles write to a shared journal, so a single comparison proves
 * the order of calls across separate systems. Saves and deferred actions are followed through the
 * log instead. The mission is ended through a FinishMission object, the controller itself or a
 * NextSceneTrigger.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/MissionEnd/NextSceneTrigger.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/RegularMissions/FinishMission.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Support/EngineTest.h"

using Corvel::Contexts::GameContextAPI;
using namespace Game::Gameplay;

namespace {

using Journal = std::vector<std::string>;

class RecordingInput : public Game::Core::IInputHandler {
public:
    explicit RecordingInput(Journal& journal) : _journal(journal) {}
    // Null is enough here, since the tests watch just the switching on and off.
    std::shared_ptr<Engine::Input::InputActionAsset> InputActionAsset() const override { return nullptr; }
    void Activate() override { _journal.push_back("input on"); }
    void Deactivate() override { _journal.push_back("input off"); }

private:
    Journal& _journal;
};

// Start and finish are recorded first and then forwarded to the real system, so that IsObserving
// keeps reporting true state. An entry written by a nested call therefore comes after the entry of
// its caller.
class RecordingPostCombat : public Game::Meta::PostCombatSystem {
public:
    explicit RecordingPostCombat(Journal& journal) : _journal(journal) {}
    void OnStartGame() override {
        _journal.push_back("post-combat start");
        PostCombatSystem::OnStartGame();
    }
    void OnFinishGame() override {
        _journal.push_back("post-combat finish");
        PostCombatSystem::OnFinishGame();
    }
    // Not forwarded to the base. The entry depends on the time scale, because completion ends with
    // time stopped at 0: the view must be requested while time still runs at 1, or the journal
    // reads "late view".
    void ShowCompleteView() override { _journal.push_back(Engine::Time::TimeScale() == 1.0f ? "complete view" : "late view"); }

private:
    Journal& _journal;
};

class MissionControllerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before any game object is created.
        EngineTest::SetUp();
        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        hud = Engine::GameObject::Create("Hud")->AddComponent<HudView>();
        pauseButton = Engine::GameObject::Create("PauseButton")->AddComponent<Modules::BaseUI::BaseUIView>();
        HudView::Parts hudParts;
        hudParts.pauseButton = pauseButton;
        hud->SetParts(hudParts);
        tracker = Engine::GameObject::Create("Tracker")->AddComponent<Game::Meta::QuestTrackerView>();
        postCombat = std::make_shared<RecordingPostCombat>(journal);
        controller = Engine::GameObject::Create("Mission")->AddComponent<MissionController>();
        GameContextAPI::AddPlayerInputHandler(*context, std::make_shared<RecordingInput>(journal));
        GameContextAPI::AddHudView(*context, hud);
        GameContextAPI::AddQuestTrackerView(*context, tracker);
        GameContextAPI::AddPostCombatSystem(*context, postCombat);
        GameContextAPI::AddMissionController(*context, controller);
    }

    // Declared ahead of the members that refer to it, so it is destroyed after them.
    Journal journal;
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<HudView> hud;
    std::shared_ptr<Modules::BaseUI::BaseUIView> pauseButton; // a HUD element that hides and shows
    std::shared_ptr<Game::Meta::QuestTrackerView> tracker;
    std::shared_ptr<RecordingPostCombat> postCombat;
    std::shared_ptr<MissionController> controller;
};

} // namespace

TEST_F(MissionControllerTest, CompletingRunsTheDeferredActionsFirstThenEndsTheMissionAndSaves) {
    auto applier = controller->MissionActionsApplier();
    // This action checks that the HUD is still shown while actions run, and queues another action
    // from inside the run. The addition has to be carried out in the same completion, after those
    // already waiting.
    applier->Add([this, applier] {
        journal.push_back(pauseButton->IsShow() ? "first action" : "late action");
        applier->Add([this] { journal.push_back("added action"); }, "Added");
    }, "OpenHero");
    Engine::Action<> dropped([this] { journal.push_back("dropped"); });
    applier->Add(dropped);
    applier->Add(dropped);
    // Removes one of the two equal entries, so "dropped" still runs once.
    applier->Remove(dropped);
    controller->StartMission();
    // Discards the start entry, leaving just what completion writes.
    journal.clear();

    Engine::GameObject::Create("FinishObject")->AddComponent<FinishMission>()->Finish();

    EXPECT_EQ(journal, (Journal{"first action", "dropped", "added action", "input off", "post-combat finish", "complete view"}));
    EXPECT_EQ(applier->Count(), 0);
    EXPECT_FALSE(pauseButton->IsShow());
    EXPECT_FALSE(tracker->IsShow());
    EXPECT_FALSE(postCombat->IsObserving());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // The apply line is written after its action has run: "Add action Added" comes from inside
    // OpenHero and so precedes "Apply action OpenHero". Actions added without a name are logged as
    // Invoke, and the save comes last.
    EXPECT_EQ(log->Messages(Engine::LogLevel::Info),
              (std::vector<std::string>{"MISSIONACTIONSAPPLIER: Add action OpenHero", "MISSIONACTIONSAPPLIER: Add action Invoke",
                                        "MISSIONACTIONSAPPLIER: Add action Invoke", "MISSIONACTIONSAPPLIER: Add action Added",
                                        "MISSIONACTIONSAPPLIER: Apply action OpenHero", "MISSIONACTIONSAPPLIER: Apply action Invoke",
                                        "MISSIONACTIONSAPPLIER: Apply action Added", "SaveGame"}));

    // A second completion is ignored: no second post-combat screen, no second save.
    journal.clear();
    log->Clear();
    // The first completion left the scale at 0. Setting it to 1 shows that an ignored completion
    // does not stop time again.
    Engine::Time::SetTimeScale(1.0f);
    controller->CompleteMission();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(log->Messages(Engine::LogLevel::Info).empty());
    EXPECT_EQ(log->Messages(Engine::LogLevel::Warning), (std::vector<std::string>{"MISSIONCONTROLLER: Mission is already completed"}));

    // A new start allows a new end.
    controller->StartMission();
    controller->CompleteMission();
    EXPECT_EQ(journal, (Journal{"post-combat start", "input off", "post-combat finish", "complete view"}));
}

TEST_F(MissionControllerTest, ASelfStartingMissionStartsItsBookkeepingAtSceneStart) {
    // A second controller without self start goes through the same step. The single start entry
    // shows that it began nothing.
    auto other = Engine::GameObject::Create("Other")->AddComponent<MissionController>();
    controller->SetSelfStart(true);
    Step();
    EXPECT_EQ(journal, Journal{"post-combat start"});
    EXPECT_TRUE(postCombat->IsObserving());
}

TEST_F(MissionControllerTest, TheNextSceneTriggerCompletesItsTaskOnceAndEndsTheMissionOnRequest) {
    auto trigger = Engine::GameObject::Create("Exit")->AddComponent<NextSceneTrigger>();
    int completions = 0;
    trigger->SetOnCompleteTaskAction([&completions] { ++completions; });
    EXPECT_FALSE(trigger->IsComplete());
    EXPECT_EQ(trigger->GetSceneObject(), trigger->GameObject());
    // Loading twice logs and saves twice, but the task's action runs once. IsComplete stays false
    // even then.
    trigger->LoadScene();
    trigger->LoadScene();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(trigger->IsComplete());
    const auto infos = log->Messages(Engine::LogLevel::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Load scene action Next scene trigger"), 2);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "SaveGame"), 2);

    trigger->CompleteMission();
    // The journal was not cleared, so it also proves that LoadScene ended nothing. No StartMission
    // ran in this test, which is why a start entry appears, and why it follows the finish entry.
    EXPECT_EQ(journal, (Journal{"input off", "post-combat finish", "post-combat start", "complete view"}));
}
