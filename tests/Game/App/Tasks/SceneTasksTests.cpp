/*
 * Checks the tasks that load, reload and activate scenes, alone and chained in an AppLoader,
 * against a build list of seven small scenes. A scene source fills each scene with one object
 * instead of reading a file. Two states are compared after a task: the active scene of
 * SceneManager, and the current scene kept by SceneLoader, which changes when a load is recorded
 * and not whenever a scene loads. Loads take a frame to complete, so the tests step frames and
 * then read the task's Result.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SceneLoader.h"
#include "Game/App/Tasks/ActivateLoadedSceneTask.h"
#include "Game/App/Tasks/DelayLoadingTask.h"
#include "Game/App/Tasks/LoadCampVisualTask.h"
#include "Game/App/Tasks/LoadCurrentSceneTask.h"
#include "Game/App/Tasks/LoadSceneIndexTask.h"
#include "Game/App/Tasks/LoadSceneTask.h"
#include "Game/App/Tasks/LoadingNextSceneTask.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Support/EngineTest.h"

using namespace App;
using Engine::LoadSceneMode;
using Engine::SceneManager;

namespace {

// Scenes with one object each, named after the scene, so a reload shows as a new object.
class NamedScenes : public Engine::ISceneSource {
public:
    bool Populate(Engine::Scene& scene) override {
        Engine::GameObject::Create(scene.Name() + " object");
        return true;
    }
};

// Starts each test in MainMenu with the build list and scene source installed.
class SceneTasksTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<Engine::SceneBuildEntry> scenes;
        // The position in this list is the build index used as a bare number in the tests:
        // MainMenu is 1, Camp 2, Evacuation 6. Inserting or reordering names shifts those numbers.
        for (const char* name : {"Bootstrap", "MainMenu", "Camp", "Hub_Evening_Visual", "Four", "Five", "Evacuation"})
            scenes.push_back({name, std::string("Scenes/") + name + ".json"});
        SceneManager::SetBuildList(scenes);
        SceneManager::SetSceneSource(std::make_shared<NamedScenes>());
        // Needs both the list and the source set above. It goes straight to SceneManager, so
        // SceneLoader's current scene isn't touched and the tests expect 0 there at first.
        ASSERT_TRUE(SceneManager::LoadScene(1));
    }

    static std::string ActiveName() { return SceneManager::GetActiveScene()->Name(); }
    static int Current() { return static_cast<int>(SceneLoader::CurrentScene()); }

    // Frames until the task is done (at most 10), or -1.
    int FramesUntilDone(Engine::Task<Result>& task) {
        // Counts from 0 for a task already done, so a result of 1 means that the task really
        // waited for a frame.
        for (int frame = 0; frame <= 10; ++frame) {
            if (task.IsDone()) return frame;
            Step();
        }
        return -1;
    }
};

TEST_F(SceneTasksTest, LoadingByNameWaitsForTheLoadAndRecordsOnlyASingleLoadAsTheCurrentScene) {
    auto additive = std::make_shared<LoadSceneIndexTask>();
    additive->SceneName = "Evacuation";
    additive->LoadSceneMode = LoadSceneMode::Additive;
    Engine::Task<Result> task = additive->Do();
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(FramesUntilDone(task), 1);
    EXPECT_TRUE(task.Result().IsSuccess);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // The additive load brings the scene count to 2 but isn't recorded, so the current scene is
    // still 0.
    EXPECT_EQ(Current(), 0);

    LoadSceneIndexTask single;
    single.SceneName = "Camp";
    Engine::Task<Result> singleTask = single.Do();
    // The record is made when the load completes and not when it is requested: still 0 here, and 2
    // for Camp one frame later.
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(FramesUntilDone(singleTask), 1);
    EXPECT_EQ(ActiveName(), "Camp");
    EXPECT_EQ(Current(), 2);

    LoadSceneTask named;
    named.SetName("Evacuation");
    Engine::Task<Result> namedTask = named.Do();
    EXPECT_EQ(FramesUntilDone(namedTask), 1);
    EXPECT_EQ(ActiveName(), "Evacuation");
    // The single load replaced everything loaded before, including the additive scene, so one
    // scene is left.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(Current(), 6);
}

TEST_F(SceneTasksTest, ASceneTheBuildLacksEndsTheTaskWithAnError) {
    LoadSceneIndexTask missing;
    missing.SceneName = "Hospital_Roof";
    Engine::Task<Result> task = missing.Do();
    // No load begins, so there is no frame to wait for: the task holds the error at once and
    // MainMenu stays active.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), Engine::NullReferenceException);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Scene 'Hospital_Roof' cannot be loaded: it is not in the build list."));
    EXPECT_EQ(ActiveName(), "MainMenu");
}

TEST_F(SceneTasksTest, TheCampVisualIsTheEveningSceneInTheConfiguredMode) {
    // Loads Camp directly through SceneManager, which leaves the recorded scene at 0. The additive
    // visual doesn't change that or the active scene either, hence the 0 at the end.
    ASSERT_TRUE(SceneManager::LoadScene(2));
    LoadCampVisualTask visual;
    EXPECT_EQ(visual.SceneName_Evening, "Hub_Evening_Visual");
    visual.LoadSceneMode = LoadSceneMode::Additive;
    Engine::Task<Result> task = visual.Do();
    EXPECT_EQ(FramesUntilDone(task), 1);
    EXPECT_TRUE(task.Result().IsSuccess);
    EXPECT_EQ(ActiveName(), "Camp");
    EXPECT_TRUE(SceneManager::GetSceneByName("Hub_Evening_Visual"));
    EXPECT_EQ(Current(), 0);
}

TEST_F(SceneTasksTest, ReloadingTheActiveSceneMakesItsObjectsAgain) {
    // Keeps the old object so the reload can be proved: afterwards it is no longer alive, and a
    // new object with the same name stands in its place.
    auto before = SceneManager::GetActiveScene()->GetRootGameObjects().at(0);
    ASSERT_EQ(before->Name(), "MainMenu object");
    LoadCurrentSceneTask reload;
    Engine::Task<Result> task = reload.Do();
    EXPECT_EQ(FramesUntilDone(task), 1);
    EXPECT_FALSE(Engine::IsAlive(before));
    EXPECT_EQ(ActiveName(), "MainMenu");
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().at(0)->Name(), "MainMenu object");
}

TEST_F(SceneTasksTest, TheNextSceneLoadsAfterTheActiveOneAndAHeldOneIsRefused) {
    LoadingNextSceneTask next;
    // MainMenu has index 1, so the next scene is index 2, Camp, and this load is recorded as
    // current.
    Engine::Task<Result> task = next.Do();
    EXPECT_EQ(FramesUntilDone(task), 1);
    EXPECT_EQ(ActiveName(), "Camp");
    EXPECT_EQ(Current(), 2);

    // Created after the scene change above, since a single load would destroy an object belonging
    // to the old scene.
    auto app = Engine::GameObject::Create("AppContext")->AddComponent<AppContext>();
    auto service = std::make_shared<LoadSceneService>();
    Corvel::Contexts::AppContextAPI::AddLoadSceneService(*app, service);

    // Nothing would release a load held back from activating: the task fails at once, loading nothing.
    LoadingNextSceneTask held;
    held.SetActivateScene(false);
    Engine::Task<Result> heldTask = held.Do();
    ASSERT_TRUE(heldTask.IsDone());
    EXPECT_FALSE(heldTask.Result().IsSuccess);
    EXPECT_EQ(heldTask.Result().Error, "LoadingNextSceneTask with activateScene false never completes: nothing releases its scene");
    // Gives a load that had been started in spite of the error time to show itself; Camp must
    // still be active.
    Steps(3);
    EXPECT_EQ(ActiveName(), "Camp");

    // Without a held load, activating releases nothing; a load the service holds is let through.
    ActivateLoadedSceneTask activate;
    Engine::Task<Result> activation = activate.Do();
    EXPECT_EQ(FramesUntilDone(activation), 1);
    EXPECT_TRUE(activation.Result().IsSuccess);
    auto operation = SceneManager::LoadSceneAsync(6, LoadSceneMode::Additive);
    operation->SetAllowSceneActivation(false);
    // The service is the link between the two sides: whoever holds a load back registers the
    // operation here, and the activating task finds it through the app context.
    service->SetLoadOperation(operation);
    Engine::Task<Result> second = activate.Do();
    // Permission is given within Do() itself, before any frame passes; the frames after it let the
    // load and the task finish.
    EXPECT_TRUE(operation->AllowSceneActivation());
    Steps(3);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(SceneTasksTest, APipelineRunsItsSceneLoadsInOrderAndGoesOnPastASceneTheBuildLacks) {
    auto object = Engine::GameObject::Create("AppLoader");
    // The loader must survive the single loads it runs. Without this, loading Camp would destroy
    // it in the middle of its own pipeline.
    Engine::DontDestroyOnLoad(object);
    auto loader = object->AddComponent<AppLoader>();
    loader->SetAutoRun(false);
    std::vector<float> progress;
    int finished = 0;
    // Both handlers write to locals of this test, so each run has to be finished before the test
    // returns.
    loader->OnProgressChanged.Subscribe([&progress](float p) { progress.push_back(p); });
    loader->OnLoadingFinished.Subscribe([&finished] { ++finished; });

    auto delay = std::make_shared<DelayLoadingTask>();
    delay->SetSecondsDelay(0.1f);
    auto camp = std::make_shared<LoadSceneTask>();
    camp->SetName("Camp");
    auto level = std::make_shared<LoadSceneIndexTask>();
    level->SceneName = "Evacuation";
    loader->Construct(std::make_shared<LoadingTaskList>(LoadingTaskList{delay, camp, level}));
    loader->Load(true);
    Steps(10);
    // Three tasks give steps of one third, reported after each task. The second run expects the
    // same values although its middle task fails, so a failed task counts as progress too.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ActiveName(), "Evacuation");
    EXPECT_EQ(Current(), 6);

    // Only the progress list is emptied. The finish counter runs on, which is why the second run
    // expects 2.
    progress.clear();
    level->SceneName = "Hospital_Roof";
    // The missing scene now stands in the middle, with a delay behind it, so reaching 1.0 proves
    // the run went past the error. Camp stays active because it was the last load to succeed.
    loader->Construct(std::make_shared<LoadingTaskList>(LoadingTaskList{camp, level, delay}));
    loader->Load(true);
    Steps(10);
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(ActiveName(), "Camp");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Loading error = The awaited operation is null."));
}

TEST_F(SceneTasksTest, ActivatingNeedsTheAppContextsSceneService) {
    ActivateLoadedSceneTask activate;
    Engine::Task<Result> task = activate.Do();
    // Do() returns normally and the exception appears when the result is read. The first run lacks
    // the app context; the second has one without a scene service, and fails in the same way.
    EXPECT_THROW(task.Result(), Engine::NullReferenceException);
    Engine::GameObject::Create("AppContext")->AddComponent<AppContext>();
    Engine::Task<Result> again = activate.Do();
    EXPECT_THROW(again.Result(), Engine::NullReferenceException);
}

} // namespace
