/*
 * Tests how the scene loader starts loads and unloads and which scene it records as current.
 * Scenes come from a source that fills in nothing, so only build indexes, load modes and timing
 * matter. A request returns an operation that completes during a later frame, and the recorded
 * scene can therefore differ from the active one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/SceneLoader.h"
#include "Support/EngineTest.h"

using App::SceneLoader;
using App::SceneType;
using Engine::LoadSceneMode;
using Engine::SceneManager;

namespace {

// Reports success without adding any objects, so every scene in the build list can be loaded
// without a file behind it.
class EmptyScenes : public Engine::ISceneSource {
public:
    bool Populate(Engine::Scene&) override { return true; }
};

// Adds nothing to Component; it is a concrete type to start a routine on.
class Host : public Engine::Component {};

class SceneLoaderTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<Engine::SceneBuildEntry> scenes;
        // The position in this list is the build index: Bootstrap 0, MainMenu 1, Camp 2 and
        // Evacuation 6. The numbers in the tests depend on this order.
        for (const char* name : {"Bootstrap", "MainMenu", "Camp", "Three", "Four", "Five", "Evacuation"})
            scenes.push_back({name, std::string("Scenes/") + name + ".json"});
        SceneManager::SetBuildList(scenes);
        SceneManager::SetSceneSource(std::make_shared<EmptyScenes>());
    }

    static int Active() { return SceneManager::GetActiveScene()->BuildIndex(); }
};

TEST_F(SceneLoaderTest, ASingleLoadByIndexRecordsTheSceneWhenAskedAndAnAdditiveOneNever) {
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Bootstrap);
    // An additive load finishes without changing the recorded scene, which stays Bootstrap.
    auto additive = SceneLoader::LoadScene(6, LoadSceneMode::Additive);
    ASSERT_TRUE(additive);
    Step();
    EXPECT_TRUE(additive->IsDone());
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Bootstrap);

    auto single = SceneLoader::LoadScene(2, LoadSceneMode::Single);
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->IsDone());
    // Recorded as soon as the load is requested, while the operation is still unfinished.
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Camp);
    Step();
    EXPECT_EQ(Active(), 2);
}

TEST_F(SceneLoaderTest, LoadingTheNextSceneRecordsItBeforeItFinishesAndHoldsItWhenNotToActivate) {
    // Starts from index 1, so the next scene is 2, and the one after that is 3.
    ASSERT_TRUE(SceneManager::LoadScene(1));
    auto next = SceneLoader::LoadNextSceneAsync(LoadSceneMode::Single, true);
    ASSERT_TRUE(next);
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Camp);
    Step();
    EXPECT_TRUE(next->IsDone());
    EXPECT_EQ(Active(), 2);

    auto held = SceneLoader::LoadNextSceneAsync(LoadSceneMode::Single, false);
    ASSERT_TRUE(held);
    EXPECT_EQ(static_cast<int>(SceneLoader::CurrentScene()), 3);
    // Without permission to activate, the load stays unfinished however many frames pass, although
    // scene 3 is already recorded. Allowing it lets the next frame complete the switch.
    Steps(3);
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(Active(), 2);
    held->SetAllowSceneActivation(true);
    Step();
    EXPECT_EQ(Active(), 3);
}

TEST_F(SceneLoaderTest, ChangeSceneTypeByNameTakesTheLoadedSceneOrMinusOne) {
    // Loaded through the engine directly, so the loader records nothing until it is told to.
    ASSERT_TRUE(SceneManager::LoadScene(6));
    SceneLoader::ChangeSceneType("Evacuation");
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Evacuation);
    SceneLoader::ChangeSceneType("Camp"); // in the build, not loaded
    EXPECT_EQ(static_cast<int>(SceneLoader::CurrentScene()), -1);
    // The build list ends at index 6, so 9 is recorded as given, without being looked up there.
    // UpdateCurrentScene then goes back to the scene that is really active.
    SceneLoader::ChangeSceneType(9);
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Observatory_Inside);
    SceneLoader::UpdateCurrentScene();
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Evacuation);
}

TEST_F(SceneLoaderTest, NameAndPathLoadsDoNotRecordAndReloadingGivesAFreshActiveScene) {
    auto byName = SceneLoader::LoadScene("Camp", LoadSceneMode::Single);
    ASSERT_TRUE(byName);
    Step();
    EXPECT_EQ(Active(), 2);
    EXPECT_EQ(SceneLoader::CurrentScene(), SceneType::Bootstrap);

    const auto before = SceneManager::GetActiveScene();
    ASSERT_TRUE(SceneLoader::LoadCurrentScene());
    Step();
    // The build index is 2 before and after a reload, so only comparing the scenes themselves
    // shows that a new one was made.
    EXPECT_NE(SceneManager::GetActiveScene(), before);
    EXPECT_EQ(Active(), 2);

    ASSERT_TRUE(SceneLoader::LoadSceneByPath("Scenes/Evacuation.json"));
    Step();
    EXPECT_EQ(Active(), 6);

    // A path or name outside the build list yields no operation, and the active scene stays as it
    // was.
    EXPECT_FALSE(SceneLoader::LoadSceneByPath("Scenes/Nowhere.json"));
    EXPECT_TRUE(log->Contains("Scene 'Scenes/Nowhere.json' cannot be loaded: it is not in the build list."));
    EXPECT_FALSE(SceneLoader::LoadScene("Nowhere", LoadSceneMode::Single));
    EXPECT_EQ(Active(), 6);
}

TEST_F(SceneLoaderTest, UnloadByIndexAndName) {
    ASSERT_TRUE(SceneManager::LoadScene(1));
    ASSERT_TRUE(SceneManager::LoadScene(2, LoadSceneMode::Additive));
    ASSERT_TRUE(SceneManager::LoadScene(6, LoadSceneMode::Additive));
    // Three scenes are loaded, and both unloads are requested before a frame passes. One step
    // completes them and leaves only scene 1.
    auto byIndex = SceneLoader::UnloadScene(2);
    auto byName = SceneLoader::UnloadScene("Evacuation");
    ASSERT_TRUE(byIndex);
    ASSERT_TRUE(byName);
    Step();
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(Active(), 1);
}

TEST_F(SceneLoaderTest, TheAsyncSceneRoutineYieldsUntilTheLoadIsDone) {
    auto object = Engine::GameObject::Create("Host");
    // The load replaces the active scene, so the host has to survive it for its routine to reach
    // the end.
    Engine::DontDestroyOnLoad(object);
    auto host = object->AddComponent<Host>();
    host->StartRoutine(SceneLoader::LoadYourAsyncScene("Evacuation"));
    EXPECT_EQ(host->RoutineCount(), 1u);
    Step();
    EXPECT_EQ(Active(), 6);
    // The first frame finishes the load; the routine notices this in the second and ends, which
    // brings the count to 0.
    Step();
    EXPECT_EQ(host->RoutineCount(), 0u);
}

} // namespace
