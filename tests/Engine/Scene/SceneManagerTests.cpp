/*
 * Drives scene loading and unloading frame by frame and checks the exact order of its effects. A
 * scene source made in code fills each scene with one probed object, and the probes and the scene
 * events write to one shared journal, so hooks and events can be compared as a single sequence.
 * Asynchronous operations are started, then completed by stepping a frame. Tests clear the journal
 * after their preparation, so the expected list covers only the frames under test.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;
using EngineTesting::Probe;
using Journal = std::vector<std::string>;

namespace {

// Scene content made in code: one builder per scene name.
class CodeSceneSource : public ISceneSource {
public:
    std::map<std::string, std::function<bool(Scene&)>> builders;

    bool Populate(Scene& scene) override {
        auto it = builders.find(scene.Name());
        // A scene without a builder counts as filled and stays empty; only a builder that returns
        // false makes the load fail.
        return it == builders.end() || it->second(scene);
    }
};

class SceneManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(0.0f);
        SceneManager::SetBuildList({{"Boot", ""}, {"Menu", ""}, {"Level", "Scenes/Level"}});
        source = std::make_shared<CodeSceneSource>();
        SceneManager::SetSceneSource(source);
        // Each scene holds one probed object named after it.
        for (const char* name : {"Boot", "Menu", "Level"})
            source->builders[name] = [this, name](Scene&) {
                // The builder runs later, when its scene is loaded, so name is captured by value;
                // a reference to the loop variable would dangle by then.
                Probe::Add(GameObject::Create(name), name, journal);
                return true;
            };
        // Writes to the same journal as the probes, which fixes where the event falls among the
        // hooks.
        SceneManager::OnSceneLoaded.Subscribe([this](std::shared_ptr<Scene> scene, LoadSceneMode mode) {
            journal.push_back("loaded " + scene->Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::OnSceneUnloaded.Subscribe(
            [this](std::shared_ptr<Scene> scene) { journal.push_back("unloaded " + scene->Name()); });
    }

    // The scene of kept objects is not among those counted here: a test with a kept object still
    // expects just "Menu".
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::SceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i)->Name());
        return names;
    }

    // Tests keep this pointer to replace a builder after the source has been handed to the
    // manager.
    std::shared_ptr<CodeSceneSource> source;
    Journal journal;
};

TEST_F(SceneManagerTest, SingleLoadDestroysTheOldSceneBeforeCreatingTheNewAndKeepsMarkedObjects) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    auto kept = GameObject::Create("kept");
    Probe::Add(kept, "kept", journal);
    DontDestroyOnLoad(kept);
    // This object is never marked itself; it survives because its parent is kept.
    auto keptChild = GameObject::Create("keptChild");
    keptChild->Transform()->SetParent(kept->Transform());
    // Runs the Start hooks now, so that the journal of the next frame begins with Update.
    Step();
    journal.clear();

    // Index 1 is Menu, the second entry of the build list.
    auto operation = SceneManager::LoadSceneAsync(1);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    std::vector<std::string> completed;
    operation->Then([&](const std::shared_ptr<Scene>& scene) { completed.push_back(scene->Name()); });
    Step();
    // The old scene still gets its full Update and LateUpdate. The swap follows at the end of the
    // frame: Boot is torn down and reported unloaded before Menu's object wakes, and the loaded
    // event comes after Menu.OnEnable.
    EXPECT_EQ(journal, (Journal{"Boot.Update", "kept.Update", "Boot.LateUpdate", "kept.LateUpdate", "Boot.OnDisable",
                                "Boot.OnDestroy", "unloaded Boot", "Menu.Awake", "Menu.OnEnable", "loaded Menu single"}));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->HasFailed());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completed, (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), operation->Result());
    EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 1);
    EXPECT_TRUE(IsAlive(kept));
    EXPECT_TRUE(IsAlive(keptChild));
    EXPECT_EQ(keptChild->Scene(), SceneManager::DontDestroyOnLoadScene());
    // The kept object is no root of the new scene, so Menu's own object comes first.
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects()[0]->Name(), "Menu");

    journal.clear();
    Step();
    // Menu woke at the end of the previous frame, so its Start falls in this one, ahead of all
    // updates. The kept object updates before Menu.
    EXPECT_EQ(journal, (Journal{"Menu.Start", "kept.Update", "Menu.Update", "kept.LateUpdate", "Menu.LateUpdate"}));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndUnloadDestroysOnlyItsObjects) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    auto operation = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    Step();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot", "Level"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
    EXPECT_EQ(SceneManager::GetSceneByName("Level")->Path(), "Scenes/Level");
    EXPECT_EQ(SceneManager::BuildIndexOfPath("Scenes/Level"), 2);
    auto level = SceneManager::GetSceneByBuildIndex(2);
    // The object was made by a plain Create inside the builder while Boot was the active scene,
    // yet it belongs to Level: during a load, new objects go into the scene being filled.
    EXPECT_EQ(level->GetRootGameObjects()[0]->Scene(), level);

    // Level is made active so that its unload also has to hand the active role back to Boot.
    ASSERT_TRUE(SceneManager::SetActiveScene(level));
    journal.clear();
    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->IsDone());
    Step();
    EXPECT_TRUE(unload->IsDone());
    // The result is the unloaded scene itself, still usable as an object though no longer loaded.
    EXPECT_EQ(unload->Result(), level);
    EXPECT_FALSE(level->IsLoaded());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
    // Boot has no Start entry because it started in the earlier step, while Level was loaded at
    // the end of that step and starts here. Both scenes update before the unload takes effect.
    EXPECT_EQ(journal, (Journal{"Level.Start", "Boot.Update", "Level.Update", "Boot.LateUpdate",
                                "Level.LateUpdate", "Level.OnDisable", "Level.OnDestroy", "unloaded Level"}));
}

TEST_F(SceneManagerTest, UnknownScenesAndTheLastSceneAreRefusedWithAnError) {
    // Refusals are reported by a null operation or false plus a logged error, not by an exception.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // Untitled is the scene each test begins with, and at least one scene has to stay loaded.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Untitled"), nullptr);
    // Menu is in the build list but not loaded, so it gets a different message from the last-scene
    // case.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr);
    EXPECT_EQ(log->Messages(LogLevel::Error),
              (std::vector<std::string>{"Scene 'Nowhere' cannot be loaded: it is not in the build list.",
                                        "Scene with build index 7 cannot be loaded: it is not in the build list.",
                                        "Scene 'Nowhere' cannot be loaded: it is not in the build list.",
                                        "Scene 'Untitled' is the last loaded scene and cannot be unloaded.",
                                        "The scene to unload is not loaded."}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled"}));
}

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercentAndHoldsBackLaterOperations) {
    auto menu = SceneManager::LoadSceneAsync("Menu");
    // Has to be set before the first step, or the load would complete in that frame.
    menu->SetAllowSceneActivation(false);
    auto level = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    Steps(3);
    EXPECT_FALSE(menu->IsDone());
    EXPECT_FLOAT_EQ(menu->Progress(), 0.9f);
    // Level has no hold of its own; it waits because operations finish in the order they were
    // requested.
    EXPECT_FALSE(level->IsDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled"}));
    // No builder has run while the activation is held, so no object of Menu exists yet.
    EXPECT_TRUE(journal.empty());

    menu->SetAllowSceneActivation(true);
    // One frame finishes both: Menu replaces Untitled, then Level is added beside it.
    Step();
    EXPECT_TRUE(menu->IsDone());
    EXPECT_TRUE(level->IsDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu", "Level"}));
}

TEST_F(SceneManagerTest, FailedSourceAbandonsTheLoadAndKeepsTheLoadedScenes) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    std::shared_ptr<GameObject> partial;
    // Makes an object and then reports failure, so the load has something half built to clean up.
    source->builders["Menu"] = [&](Scene&) {
        partial = GameObject::Create("partial");
        Probe::Add(partial, "partial", journal);
        return false;
    };
    journal.clear();
    auto operation = SceneManager::LoadSceneAsync("Menu");
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->HasFailed());
    EXPECT_EQ(operation->Result(), nullptr);
    EXPECT_FALSE(IsAlive(partial));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot"}));
    // The partial object leaves no entry at all: it is destroyed without ever having been woken.
    // Boot has no OnDisable or OnDestroy, as it is never torn down.
    EXPECT_EQ(journal, (Journal{"Boot.Start", "Boot.Update", "Boot.LateUpdate"}));
    EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{"Scene 'Menu' could not be loaded."}));
}

TEST_F(SceneManagerTest, LoadInsideAFrameIsDeferredToItsEnd) {
    auto go = GameObject::Create("driver");
    auto driver = Probe::Add(go, "driver", journal);
    driver->onHook = [&](Probe&, const std::string& hook) {
        if (hook == "Update") {
            // True means here that the load was accepted; the next line shows Untitled is still
            // active.
            EXPECT_TRUE(SceneManager::LoadScene("Menu"));
            journal.push_back("active " + SceneManager::GetActiveScene()->Name());
        }
    };
    // Drops the entries made while the probe was added, leaving those of the frame itself.
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"driver.Start", "driver.Update", "active Untitled", "driver.LateUpdate",
                                "driver.OnDisable", "driver.OnDestroy", "unloaded Untitled", "Menu.Awake",
                                "Menu.OnEnable", "loaded Menu single"}));
}

} // namespace
