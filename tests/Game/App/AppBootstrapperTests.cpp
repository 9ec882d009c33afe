/*
 * Boots the app the way a boot scene does, from JSON held in memory, and checks what the start
 * leaves behind: the app context, the tween capacities, the frame rate, the time scale and the
 * tasks that ran. Boot only builds and configures the object; the work happens when the next Step
 * starts its components. BootProbeTask writes to s_journal, which shows how often the boot list
 * ran and how far the context had come at that moment. SetUp has to install the main asset
 * database first, because Boot loads the template and the pipeline through it.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tweens/TweenManager.h"
#include "Game/App/AppBootstrapper.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppContextCreator.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Support/SaveFixture.h"

using App::AppContext;
using Corvel::Contexts::AppContextAPI;

namespace {

// File-wide because the probe task is created from Boot.json and cannot be given the fixture.
std::vector<std::string> s_journal;

// Notes, when it runs, whether the app context's scene service has been initialised already.
class BootProbeTask : public App::LoadingTask {
public:
    // Writes "installed" also when there is no context at all, so the start test checks the
    // instance separately. The task never awaits anything and so needs no further frames once it
    // runs.
    Engine::Task<App::Result> Do() override {
        const auto context = AppContext::Instance();
        s_journal.push_back(std::string("task, context ") + (context && context->Initialized() ? "initialised" : "installed"));
        co_return App::Result::Success();
    }
};
// Declares the base type so that the task can stand in the pipeline's list of loading tasks.
const Engine::TypeRegistration<BootProbeTask> s_probe{"AppTest::BootProbeTask",
                                                      [](auto type) { type.template Base<App::LoadingTask>(); }};

// The loader sits on the same object and is put into the context under key 7, which is how
// GetAppLoader finds it. With "autoRun" false it does not start by itself, so each run in the
// journal comes from a bootstrapper.
constexpr const char* APP_TEMPLATE = R"({
    "$type": "Engine::ObjectTemplate",
    "root": {"name": "AppContext", "components": [
        {"$type": "App::AppContext", "installers": [{"$ref": "installers"}]},
        {"$type": "Corvel::Contexts::SceneContextInstaller", "$id": "installers", "installers": [
            {"$type": "App::AppContextInstaller", "loadSceneService": {"$type": "App::LoadSceneService"},
             "saveLoadSettings": {"$type": "Modules::SaveSystem::SaveLoadSettings"}},
            {"$type": "Corvel::Contexts::ComponentInstaller", "key": 7, "value": {"$ref": "loader"}}]},
        {"$type": "App::AppLoader", "$id": "loader", "autoRun": false}]}})";

class AppBootstrapperTest : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        s_journal.clear();
        files = std::make_shared<Engine::MemoryAssetSource>();
        files->Set("Localization/Localization.json", R"({"Languages": ["English"], "Texts": {}})");
        files->Set("Templates/AppContext.json", APP_TEMPLATE);
        files->Set("Boot.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$type": "AppTest::BootProbeTask"}]})");
        Engine::AssetDatabase::SetMain(std::make_shared<Engine::AssetDatabase>(files));
    }
    void TearDown() override {
        // The base fixture is torn down while the database is still in place; only then is the
        // database taken away.
        SaveFixture::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // A boot object as the boot scene holds it.
    std::shared_ptr<App::AppBootstrapper> Boot(bool customRate = false, int frameRate = 60) {
        // The setters all run before the next Step, so the bootstrapper is fully configured by the
        // time it starts.
        auto object = Engine::GameObject::Create("Bootstrap");
        auto creator = object->AddComponent<App::AppContextCreator>();
        creator->SetTemplate(Engine::AssetDatabase::Main()->Load<Engine::ObjectTemplate>("Templates/AppContext.json"));
        auto bootstrapper = object->AddComponent<App::AppBootstrapper>();
        bootstrapper->SetAppContextCreator(creator);
        bootstrapper->SetLoadingPipeline(Engine::AssetDatabase::Main()->Load<App::LoadingPipeline>("Boot.json"));
        bootstrapper->SetCustomFrameRate(customRate, frameRate);
        return bootstrapper;
    }

    std::shared_ptr<Engine::MemoryAssetSource> files;
};

TEST_F(AppBootstrapperTest, StartMakesTheAppContextSetsTheFrameAndTimeAndRunsTheBootListOnceWithoutTheScreen) {
    // A time scale other than 1 makes the reset visible, and 60000 / 1001 is about 59.94, which
    // tells truncation (59) from rounding (60).
    Engine::Time::SetTimeScale(0.25f);
    Engine::Rendering::Screen::SetRefreshRateRatio({60000, 1001});
    Boot();
    EXPECT_FALSE(AppContext::Instance());
    Step();

    const auto context = AppContext::Instance();
    ASSERT_TRUE(context);
    const auto tweens = Engine::Runtime::GetService<Engine::TweenManager>();
    EXPECT_EQ(tweens->TweensCapacity(), 1000);
    EXPECT_EQ(tweens->SequencesCapacity(), 100);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 59);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    const auto loader = AppContextAPI::GetAppLoader(*context);
    ASSERT_TRUE(loader);
    const auto pipeline = Engine::AssetDatabase::Main()->Load<App::LoadingPipeline>("Boot.json");
    EXPECT_EQ(loader->Tasks(), pipeline->LoadingTasks());
    // The run starts inside the bootstrapper's start, before the new context's own start.
    EXPECT_EQ(s_journal, std::vector<std::string>{"task, context installed"});
    // By the end of the same Step the context is initialised, although the task, as the journal
    // shows, ran before that.
    EXPECT_TRUE(context->Initialized());
    EXPECT_TRUE(AppContextAPI::GetLoadSceneService(*context)->Loader() == loader);

    Steps(3);
    EXPECT_EQ(s_journal.size(), 1u); // the loader does not run it again by itself
}

TEST_F(AppBootstrapperTest, TheFrameRateIsTheConfiguredOneOrTheDisplaysTruncated) {
    struct Case {
        bool custom;
        int frameRate;
        Engine::Rendering::RefreshRate refresh;
        int expected;
    };
    // A custom rate wins whatever the display says: 30 stays 30 on a 144 display. Otherwise the
    // ratio is cut to a whole number, so 60000 / 1001 gives 59. A zero denominator does not throw;
    // INT_MIN is the expected result.
    for (const Case& c : {Case{true, 60, {60000, 1001}, 60}, Case{true, 30, {144, 1}, 30},
                          Case{false, 60, {60000, 1001}, 59}, Case{false, 60, {120, 1}, 120},
                          Case{false, 60, {60, 0}, INT_MIN}}) {
        SCOPED_TRACE(c.expected);
        Engine::Rendering::Screen::SetRefreshRateRatio(c.refresh);
        // Each case adds another boot object. The context from the first case stays, but the frame
        // rate is set anew by each bootstrapper.
        Boot(c.custom, c.frameRate);
        Step();
        EXPECT_EQ(Engine::Time::TargetFrameRate(), c.expected);
    }
}

TEST_F(AppBootstrapperTest, BootingAgainKeepsTheContextButRunsTheBootListAgain) {
    Boot();
    Step();
    const auto context = AppContext::Instance();
    Boot();
    Steps(2);
    EXPECT_EQ(AppContext::Instance(), context);
    // The single root in that scene is the first context's object, so the second boot left no copy
    // behind.
    EXPECT_EQ(Engine::SceneManager::DontDestroyOnLoadScene()->RootCount(), 1);
    // The second run finds the context already initialised, since its own start took place during
    // the first Step.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"task, context installed", "task, context initialised"}));
}

} // namespace
