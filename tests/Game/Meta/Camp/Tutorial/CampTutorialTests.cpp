#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/App/AppContext.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveObserver.h"
#include "Game/Meta/Camp/Tutorial/FingerPressAnimator.h"
#include "Game/Meta/Camp/Tutorial/FingerWiggleAnimator.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/Camp/Tutorial/TutorialSceneFixture.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Support/EngineTest.h"
#include "Support/MemoryRepository.h"

namespace {

using namespace Game::Meta;
using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;

std::vector<std::string>* s_journal = nullptr;

// Journals its step's start, stop and completion.
class ProbeStep : public TutorialStepController {
protected:
    void OnStart() override { s_journal->push_back("start " + std::to_string(static_cast<int>(Step()))); }
    void OnStop() override { s_journal->push_back("stop " + std::to_string(static_cast<int>(Step()))); }
    void OnComplete() override { s_journal->push_back("complete " + std::to_string(static_cast<int>(Step()))); }
};

class CampTutorialTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        s_journal = &journal;
        auto appObject = Engine::GameObject::Create("AppContext");
        app = appObject->AddComponent<App::AppContext>();
        app->SetControlState(false);
        app->Install();
        manager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(
            std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("game.save"));
        AppContextAPI::AddSaveLoadManager(*app, manager);
    }
    void TearDown() override {
        s_journal = nullptr;
        EngineTest::TearDown();
    }

    // The camp scene: one probe per step, the tutorial installed before the probes enable (or
    // after), then the camp context.
    void MakeCamp(bool installBeforeEnable) {
        tutorial = std::make_shared<CampTutorial>();
        for (int i = 0; i < CampTutorial::STEP_COUNT; ++i) {
            auto step = Engine::GameObject::Create("Step" + std::to_string(i))->AddComponent<ProbeStep>();
            step->SetStep(static_cast<CampTutorialStep>(i));
            if (installBeforeEnable) step->SetEnabled(false);
            steps.push_back(step);
        }
        tutorial->Install();
        if (installBeforeEnable)
            for (auto& step : steps) step->SetEnabled(true);
        auto campObject = Engine::GameObject::Create("Camp");
        camp = campObject->AddComponent<CampContext>();
        CampContextAPI::AddCampTutorial(*camp, tutorial);
        Step();
    }

    // The load task's part: the record (or its absence) starts the due step.
    void Load(const TestSupport::MemoryRepository& stored) {
        TestSupport::MemoryRepository repository = stored;
        CampTutorialSaveLoader{}.LoadGame(repository);
    }

    int SavedIndex() {
        CampTutorialSaveData data{-100};
        return manager->GameRepository().TryGetData(data) ? data.Index : -100;
    }

    long Saves() const {
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(), std::string("SaveGame"));
    }

    std::vector<std::string> journal;
    std::shared_ptr<App::AppContext> app;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager;
    std::shared_ptr<CampTutorial> tutorial;
    std::shared_ptr<CampContext> camp;
    std::vector<std::shared_ptr<ProbeStep>> steps;
};

TEST_F(CampTutorialTest, ALoadResumesAfterTheLastFinishedStep) {
    struct Case {
        const char* name;
        int savedIndex; // -2: no record
        std::vector<std::string> started;
        bool completed;
    };
    for (const Case& test : {Case{"no record", -2, {"start 0"}, false}, Case{"build finished", 1, {"start 2"}, false},
                             Case{"last step finished", 4, {}, true}}) {
        SCOPED_TRACE(test.name);
        journal.clear();
        steps.clear();
        MakeCamp(true);
        TestSupport::MemoryRepository stored;
        if (test.savedIndex != -2) stored.SetData(CampTutorialSaveData{test.savedIndex});
        Load(stored);
        EXPECT_EQ(journal, test.started);
        EXPECT_EQ(tutorial->State()->IsCompleted(), test.completed);
        for (auto& step : steps) Engine::DestroyImmediate(step->GameObject());
        Engine::DestroyImmediate(camp->GameObject());
    }
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuildFinish"));
}

TEST_F(CampTutorialTest, AStepPlacedAfterTheLastMemberRunsBeforeTheTutorialCompletes) {
    auto extra = Engine::GameObject::Create("Step5")->AddComponent<ProbeStep>();
    extra->SetStep(static_cast<CampTutorialStep>(5));
    steps.push_back(extra);
    MakeCamp(false);
    TestSupport::MemoryRepository afterMission;
    afterMission.SetData(CampTutorialSaveData{4});
    Load(afterMission);
    EXPECT_EQ(journal, (std::vector<std::string>{"start 5"}));
    EXPECT_TRUE(log->Contains("Start step = 5"));
    EXPECT_FALSE(tutorial->State()->IsCompleted());
    extra->NotifyAboutCompleteAndMoveNext();
    EXPECT_TRUE(tutorial->State()->IsCompleted());
}

TEST_F(CampTutorialTest, EveryFinishedStepIsSavedBeforeTheNextStarts) {
    MakeCamp(false); // the hand-over works whichever comes first
    CampTutorialSaveObserver observer;
    observer.OnStartGame();
    Load({});
    ASSERT_EQ(journal, (std::vector<std::string>{"start 0"}));

    std::vector<int> savedWhenStepOneStarted;
    tutorial->State()->OnStepStarted.Subscribe([&](int index) {
        if (index == 1) savedWhenStepOneStarted.push_back(SavedIndex());
    });
    steps[0]->NotifyAboutCompleteAndMoveNext();
    EXPECT_EQ(journal, (std::vector<std::string>{"start 0", "stop 0", "complete 0", "start 1"}));
    EXPECT_EQ(savedWhenStepOneStarted, (std::vector<int>{0}));
    EXPECT_EQ(Saves(), 1);

    // Finishing without moving on: saved, and the next step waits for the move-next.
    steps[1]->NotifyAboutComplete();
    EXPECT_EQ(SavedIndex(), 1);
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), 1);
    EXPECT_TRUE(steps[0]->IsStepFinished());
    EXPECT_FALSE(steps[1]->IsStepFinished());
    steps[1]->NotifyAboutMoveNext();
    EXPECT_EQ(journal.back(), "start 2");
    EXPECT_EQ(Saves(), 2);
}

TEST_F(CampTutorialTest, OnlyTheCurrentStepsNotificationsCount) {
    MakeCamp(true);
    Load({});
    journal.clear();
    // Step 1 and 3 are not current; step 0's second completion comes late.
    steps[1]->NotifyAboutCompleteAndMoveNext();
    steps[3]->NotifyAboutMoveNext();
    steps[3]->NotifyAboutComplete();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), 0);
    steps[0]->NotifyAboutCompleteAndMoveNext();
    steps[0]->NotifyAboutCompleteAndMoveNext();
    steps[0]->NotifyAboutMoveNext();
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), 1);

    // A disabled step component hears nothing: the tutorial waits at its step.
    steps[1]->SetEnabled(false);
    journal.clear();
    tutorial->State()->FinishStep(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"start 2"}));
}

TEST_F(CampTutorialTest, LaunchingTheFirstStepSpawnsTheFirstMissionsPointFirst) {
    MakeCamp(true);
    auto points = TutorialTesting::MakeWorldMapPoints();
    tutorial->SetWorldMapPoint(points, TutorialTesting::MapPoint("gas"));
    std::vector<std::size_t> pointsWhenStarted;
    tutorial->State()->OnStepStarted.Subscribe([&](int) { pointsWhenStarted.push_back(points->Points().size()); });
    tutorial->LaunchFirstStep();
    EXPECT_EQ(journal, (std::vector<std::string>{"start 0"}));
    EXPECT_EQ(pointsWhenStarted, (std::vector<std::size_t>{1}));
    ASSERT_NE(points->GetActivePoint(), nullptr);
    EXPECT_EQ(points->GetActivePoint()->Config()->Id, "gas");
}

// ---- finger hints

class FingerTest : public EngineTesting::EngineTest {};

TEST_F(FingerTest, TheWiggleRocksBetweenItsAnglesAndRestartsWithoutStacking) {
    auto object = Engine::GameObject::Create("Finger");
    auto wiggle = object->AddComponent<FingerWiggleAnimator>();
    wiggle->ShowAnimation();
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "FingerWiggleAnimator: Target transform is not assigned."));
    EXPECT_FALSE(wiggle->IsAnimating());

    auto target = Engine::GameObject::Create("Hand");
    wiggle->SetTargetTransform(target->Transform());
    object->SetActive(false);
    wiggle->ShowAnimation();
    EXPECT_TRUE(object->ActiveSelf());
    const int tweens = Engine::Tweens::ActiveTweens();
    Steps(20); // 0.4 s: one swing to +10
    EXPECT_NEAR(target->Transform()->LocalEulerAngles().z, 10.0f, 0.01f);
    Steps(20); // and back to -10 (350)
    EXPECT_NEAR(target->Transform()->LocalEulerAngles().z, 350.0f, 0.01f);
    Steps(5);
    wiggle->ShowAnimation();
    EXPECT_NEAR(target->Transform()->LocalEulerAngles().z, 350.0f, 0.01f);
    EXPECT_EQ(Engine::Tweens::ActiveTweens(), tweens);

    wiggle->HideAnimation();
    EXPECT_FALSE(wiggle->IsAnimating());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(FingerTest, ThePressScalesDownAndBackThenPauses) {
    auto object = Engine::GameObject::Create("Finger");
    auto press = object->AddComponent<FingerPressAnimator>();
    press->ShowAnimation();
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "FingerPressAnimator: Target transform is not assigned."));

    auto target = Engine::GameObject::Create("Hand");
    target->SetActive(false);
    press->SetTargetTransform(target->Transform());
    press->ShowAnimation();
    EXPECT_TRUE(target->ActiveSelf());
    Steps(10); // 0.2 s pressed
    EXPECT_NEAR(target->Transform()->LocalScale().x, 0.9f, 0.001f);
    Steps(10); // released
    EXPECT_NEAR(target->Transform()->LocalScale().x, 1.0f, 0.001f);
    Steps(20); // pausing
    EXPECT_NEAR(target->Transform()->LocalScale().x, 1.0f, 0.001f);
    Steps(15); // the next press has begun
    EXPECT_LT(target->Transform()->LocalScale().x, 0.99f);

    press->HideAnimation();
    EXPECT_FALSE(press->IsAnimating());
    EXPECT_FALSE(target->ActiveSelf());
}

} // namespace
