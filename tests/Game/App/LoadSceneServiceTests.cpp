/*
 * Checks that each kind of scene request picks its pipeline, hands the task list to the loader and
 * runs it. The pipelines are JSON texts in memory, and the service is itself read from JSON
 * through the same database, so tests can compare by identity the objects that the service uses.
 * Recording tasks and the loader's events share one journal, which shows what ran and in what
 * order. The service finds its loader when the context starts, so tests that run a pipeline take a
 * Step before the first request.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadComponent.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/App/SceneLoader.h"
#include "Game/App/Tasks/LoadSceneIndexTask.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Support/EngineTest.h"

using App::LoadSceneService;
using Corvel::Contexts::AppContextAPI;

namespace {

// At namespace scope because the tasks are created from JSON and cannot be handed a reference. It
// outlives each test, so SetUp clears it.
std::vector<std::string> s_journal;

// A task that notes its label when it runs.
class RecordTask : public App::LoadingTask {
public:
    std::string label;
    Engine::Task<App::Result> Do() override {
        s_journal.push_back(label);
        co_return App::Result::Success();
    }
    // Describes the type for the registration below, which is given only a name.
    static void Register(Engine::TypeBuilder<RecordTask> type) {
        type.Base<App::LoadingTask>().Field("label", &RecordTask::label);
    }
};
const Engine::TypeRegistration<RecordTask> s_recordTask{"AppTest::RecordTask"};

class EmptyScenes : public Engine::ISceneSource {
public:
    bool Populate(Engine::Scene&) override { return true; }
};

// Takes the inside of the JSON array as text, so several tasks are passed joined by commas.
std::string Pipeline(const std::string& tasks) { return R"({"$type": "App::LoadingPipeline", "LoadingTasks": [)" + tasks + "]}"; }
// The label goes in unescaped and must not contain quotes or backslashes.
std::string Record(const std::string& label) { return R"({"$type": "AppTest::RecordTask", "label": ")" + label + R"("})"; }

class LoadSceneServiceTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        s_journal.clear();
        std::vector<Engine::SceneBuildEntry> scenes;
        // The order fixes the indices that the tests use: Camp is 2, Evacuation 6, GasStation 7
        // and Hospital_Roof 12.
        for (const char* name : {"Bootstrap", "MainMenu", "Camp", "Three", "Four", "Five", "Evacuation", "GasStation",
                                 "Observatory_Outside", "Observatory_Inside", "Hospital_Outside", "Hospital_Inside",
                                 "Hospital_Roof", "Hospital_Pool"})
            scenes.push_back({name, ""});
        Engine::SceneManager::SetBuildList(scenes);
        Engine::SceneManager::SetSceneSource(std::make_shared<EmptyScenes>());

        files = std::make_shared<Engine::MemoryAssetSource>();
        files->Set("Menu.json", Pipeline(Record("menu")));
        files->Set("Restart.json", Pipeline(Record("restart")));
        files->Set("Camp.json", Pipeline(Record("camp")));
        files->Set("Next.json", Pipeline(Record("next")));
        // Kept in its own file so that a test can load the very task object that the level
        // pipeline refers to.
        files->Set("LevelScene.json", R"({"$type": "App::LoadSceneIndexTask"})");
        // Three tasks: a record, the shared scene task with no name yet, and a second scene task
        // that already names GasStation. The second one shows that a request changes only the
        // first.
        files->Set("Level.json", Pipeline(Record("level") + R"(, {"$asset": "LevelScene.json"},
                                           {"$type": "App::LoadSceneIndexTask", "SceneName": "GasStation"})"));
        // Has no scene task on purpose; the refusal test relies on it.
        files->Set("Regular.json", Pipeline(Record("regular")));
        database = std::make_shared<Engine::AssetDatabase>(files);

        auto object = Engine::GameObject::Create("App");
        context = object->AddComponent<App::AppContext>();
        loader = object->AddComponent<App::AppLoader>();
        // Otherwise the Step that starts the context would also start a load.
        loader->SetAutoRun(false);
        AppContextAPI::AddAppLoader(*context, loader);
        loader->OnLoadingScreenUsed.Subscribe(Engine::Action<>([] { s_journal.push_back("screen"); }));
        loader->OnLoadingFinished.Subscribe(Engine::Action<>([] { s_journal.push_back("finished"); }));

        // The database is passed along so that the "$asset" references resolve to the same objects
        // that Asset() returns.
        service = Engine::JsonSerializer::Read<LoadSceneService>(Engine::Json::parse(R"({
            "$type": "App::LoadSceneService",
            "restartScenePipeline": {"$asset": "Restart.json"}, "loadMenuPipeline": {"$asset": "Menu.json"},
            "loadCampHubPipeline": {"$asset": "Camp.json"}, "loadNextScenePipeline": {"$asset": "Next.json"},
            "loadLevelPipeline": {"$asset": "Level.json"}, "loadRegularMissionPipeline": {"$asset": "Regular.json"}})"),
                                                                 "service", database.get());
        // A fatal failure in SetUp skips the test body, so the tests can use the service without
        // checking it.
        ASSERT_TRUE(service);
        AppContextAPI::AddLoadSceneService(*context, service);
        context->AddSystem(service);
    }

    std::shared_ptr<App::LoadingPipeline> Asset(const std::string& path) {
        return database->Load<App::LoadingPipeline>(path);
    }

    std::shared_ptr<Engine::MemoryAssetSource> files;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<App::AppContext> context;
    std::shared_ptr<App::AppLoader> loader;
    std::shared_ptr<LoadSceneService> service;
};

TEST_F(LoadSceneServiceTest, EachNamedRequestRunsItsOwnPipelineListWithTheScreenAtTimeScaleOne) {
    Step(); // the context starts: the service resolves the loader
    ASSERT_EQ(service->Loader(), loader);
    struct Case {
        void (LoadSceneService::*request)();
        const char* pipeline;
        const char* label;
    };
    // The cases hold member function pointers, so one loop body covers the four requests. Their
    // pipelines contain a single recording task, so the run finishes inside the request.
    for (const Case& c : {Case{&LoadSceneService::LoadMainMenu, "Menu.json", "menu"},
                          Case{&LoadSceneService::RestartScene, "Restart.json", "restart"},
                          Case{&LoadSceneService::LoadNextTask, "Next.json", "next"},
                          Case{&LoadSceneService::LoadCampHub, "Camp.json", "camp"}}) {
        SCOPED_TRACE(c.label);
        s_journal.clear();
        // Stopped on each pass, so the scale of 1 checked below comes from that request and not
        // from an earlier one.
        Engine::Time::SetTimeScale(0.0f);
        ((*service).*c.request)();
        EXPECT_EQ(loader->Tasks(), Asset(c.pipeline)->LoadingTasks()); // the list itself, not a copy
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(s_journal, (std::vector<std::string>{"screen", c.label, "finished"}));
    }
}

TEST_F(LoadSceneServiceTest, ALevelRequestNamesTheFirstSceneTaskOnlyAndTheNameStaysInTheSharedTask) {
    Step();
    // The name is written into the first scene task in the list, at index 1, past the recording
    // task. That object belongs to the asset, so the name stays there after the call.
    service->LoadLevel("Hospital_Roof");
    const auto tasks = Asset("Level.json")->LoadingTasks();
    ASSERT_EQ(tasks->size(), 3u);
    auto first = std::dynamic_pointer_cast<App::LoadSceneIndexTask>((*tasks)[1]);
    auto second = std::dynamic_pointer_cast<App::LoadSceneIndexTask>((*tasks)[2]);
    EXPECT_EQ(first->SceneName, "Hospital_Roof");
    EXPECT_EQ(second->SceneName, "GasStation");
    // Loading the task by its own path gives the same object, so the name shows here too.
    EXPECT_EQ(database->Load<App::LoadSceneIndexTask>("LevelScene.json")->SceneName, "Hospital_Roof");
    // There is no "finished" yet: the scene tasks need frames to complete, unlike the recording
    // task.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"screen", "level"}));
    Steps(4);
    // Both scene tasks ran in list order, so the scene of the second one is active at the end.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "GasStation");
    EXPECT_EQ(s_journal.back(), "finished");
    EXPECT_EQ(App::SceneLoader::CurrentScene(), App::SceneType::GasStation);
}

TEST_F(LoadSceneServiceTest, APipelineWithoutASceneTaskLogsAndLeavesTheLoaderAlone) {
    Step();
    // Gives the loader a known list, so that the refused request can be shown not to have replaced
    // it.
    service->LoadMainMenu();
    const auto menu = loader->Tasks();
    s_journal.clear();
    log->Clear();
    service->LoadRegularMission("Hospital_Pool");
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"[_loadRegularMissionPipeline] не содержит LoadSceneIndexTask!"});
    EXPECT_EQ(loader->Tasks(), menu);
    EXPECT_TRUE(s_journal.empty());

    // Added after the database was built; the file is looked up when it is asked for.
    files->Set("Level2.json", Pipeline(Record("level")));
    auto other = Engine::JsonSerializer::Read<LoadSceneService>(
        Engine::Json::parse(R"({"$type": "App::LoadSceneService", "loadLevelPipeline": {"$asset": "Level2.json"}})"),
        "service", database.get());
    // This service was never added to the context, so it is initialised by hand.
    other->Init(*context);
    log->Clear();
    other->LoadLevel("Hospital_Roof");
    // The message names the pipeline field at fault, which tells this refusal from the one for
    // regular missions.
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"[_loadLevelPipeline] не содержит LoadSceneIndexTask!"});
    EXPECT_TRUE(s_journal.empty());
}

TEST_F(LoadSceneServiceTest, SceneQuestionsFollowTheActiveScene) {
    struct Case {
        int scene;
        bool camp;
        bool first;
    };
    // Index 2 is the camp and index 6 the first game scene; 0 and 1 are neither. The questions are
    // static, so they need no service instance.
    for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{6, false, true}}) {
        ASSERT_TRUE(Engine::SceneManager::LoadScene(c.scene));
        EXPECT_EQ(LoadSceneService::GetCurrentSceneIndex(), c.scene);
        EXPECT_EQ(LoadSceneService::IsCampScene(), c.camp) << c.scene;
        EXPECT_EQ(LoadSceneService::IsFirstGameScene(), c.first) << c.scene;
    }
}

TEST_F(LoadSceneServiceTest, AHeldLoadIsReleasedOnceAndNothingHappensWithoutOne) {
    // With no load set, the call does nothing and must not throw.
    EXPECT_NO_THROW(service->ActivateLoadedOperation());
    auto held = Engine::SceneManager::LoadSceneAsync(2);
    // Set before any Step, so the load cannot complete on its own; the two steps below leave it
    // unfinished.
    held->SetAllowSceneActivation(false);
    service->SetLoadOperation(held);
    Steps(2);
    EXPECT_FALSE(held->IsDone());
    service->ActivateLoadedOperation();
    // The permission changes at once, but the scene becomes active only in the next Step.
    EXPECT_TRUE(held->AllowSceneActivation());
    Step();
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(LoadSceneService::GetCurrentSceneIndex(), 2);
}

TEST_F(LoadSceneServiceTest, TheLoadComponentAsksForALevelByNameOrTheCampAndIgnoresAnIndex) {
    Step();
    auto button = Engine::GameObject::Create("Button")->AddComponent<Engine::UI::Button>();
    auto load = button->GameObject()->AddComponent<App::LoadComponent>();
    // The overload that takes an index starts nothing, even though 12 is a valid scene; the empty
    // journal shows it.
    load->LoadScene(12);
    EXPECT_TRUE(s_journal.empty());
    load->LoadCampHub();
    EXPECT_EQ(s_journal, (std::vector<std::string>{"screen", "camp", "finished"}));

    s_journal.clear();
    // The call is stored as a method name with a text argument, so the click reaches the overload
    // that takes a scene name and goes on to the level pipeline.
    button->OnClick().AddPersistentCall({load, "LoadScene", "Hospital_Roof"});
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(database->Load<App::LoadSceneIndexTask>("LevelScene.json")->SceneName, "Hospital_Roof");
    // The run is still waiting for its scene here, so "finished" is missing until the steps below.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"screen", "level"}));
    // The level's scene loads on the next frame and the run ends, letting go of the loader.
    Steps(3);
    EXPECT_EQ(s_journal.back(), "finished");
}

} // namespace
