/*
 * Runs the loading tasks one by one, and some of them inside an AppLoader, under a clock the tests
 * move frame by frame. A call to Do() runs the task up to its first wait, so a test can look at
 * the state right after the call, step some frames and then read the Result. Expected failures
 * come back as an unsuccessful Result, while a missing context or service is an exception held by
 * the task and rethrown by Result(). The fixtures build on each other: the base one counts frames,
 * the derived ones add in-memory saves or a mission scene. Log entries and a shared journal of
 * strings prove the order of events.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Services/OnlineServices.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/Tasks/ActivateLogoAnimationTask.h"
#include "Game/App/Tasks/CreateNewSaveTask.h"
#include "Game/App/Tasks/DelayLoadingTask.h"
#include "Game/App/Tasks/InitGameSceneLoadingTask.h"
#include "Game/App/Tasks/InitializeServicesTask.h"
#include "Game/App/Tasks/LoadSaveDataTask.h"
#include "Game/App/Tasks/LoadSaveGameDataTask.h"
#include "Game/App/Tasks/LoadTutorialDataTask.h"
#include "Game/App/Tasks/SetRegularMissionDataTask.h"
#include "Game/App/Tasks/WaitAdsManagerIsReadyTask.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/LogoAnimationActivator.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationGenerator.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveData.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Support/EngineTest.h"
#include "Support/MainLoopPump.h"
#include "Support/SaveFixture.h"

using namespace App;
using Corvel::Contexts::AppContextAPI;
using Engine::LogLevel;
using Modules::SaveSystem::SaveLoadManager;

namespace {

using Journal = std::vector<std::string>;

// Base for the task tests: it counts the frames a task needs and creates the app context that many
// of the tasks look up.
class TasksTest : public EngineTesting::EngineTest {
protected:
    // Frames of dt until the task is done (at most `limit`), or -1.
    int FramesUntilDone(Engine::Task<Result>& task, float dt, int limit = 10000) {
        // Looking before stepping makes a task that is already finished count as 0 frames, which
        // is what the zero and negative delays expect.
        for (int frame = 0; frame <= limit; ++frame) {
            if (task.IsDone()) return frame;
            Step(dt);
        }
        return -1;
    }

    // An installed app context, as the boot scene makes it.
    std::shared_ptr<AppContext> MakeAppContext() {
        auto object = Engine::GameObject::Create("AppContext");
        auto context = object->AddComponent<AppContext>();
        return context;
    }
};

TEST_F(TasksTest, DelayWaitsWholeMillisecondsOfGameTimeRoundedHalvesToEven) {
    struct Case {
        float seconds;
        float timeScale;
        float dt;
        int frames;
    };
    // Millisecond cases first: game time is read as a float, which grows coarse as it grows.
    for (const Case& c : {Case{0.0025f, 1.0f, 0.001f, 2}, Case{0.0035f, 1.0f, 0.001f, 4}, Case{0.5f, 1.0f, 0.01f, 50},
                          Case{1.0f, 1.0f, 0.1f, 10}, Case{0.5f, 0.5f, 0.01f, 100}, Case{0.0f, 1.0f, 0.01f, 0},
                          Case{-1.0f, 1.0f, 0.01f, 0}}) {
        Engine::Time::SetTimeScale(c.timeScale);
        DelayLoadingTask delay;
        delay.SetSecondsDelay(c.seconds);
        Engine::Task<Result> task = delay.Do();
        EXPECT_EQ(FramesUntilDone(task, c.dt), c.frames) << c.seconds << " s at scale " << c.timeScale;
        EXPECT_TRUE(task.Result().IsSuccess);
    }
}

// The pause begins after Do(), so the delay is already running. 100 frames of 0.1 s at scale 0 add
// no game time; after the resume, 10 such frames, one second, are enough for the default delay.
TEST_F(TasksTest, ADelayDoesNotRunOnWhileTheGameIsPaused) {
    DelayLoadingTask delay;
    Engine::Task<Result> task = delay.Do();
    Engine::Time::SetTimeScale(0.0f);
    Steps(100, 0.1f);
    EXPECT_FALSE(task.IsDone());
    Engine::Time::SetTimeScale(1.0f);
    Steps(10, 0.1f);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TasksTest, TheLogoTaskWaitsAloneWithoutAnActivatorAndGivesTheAnimationItsTimeWithOne) {
    {
        // No activator exists yet, so the task has just its opening wait to do: 4 frames of 0.1 s.
        ActivateLogoAnimationTask logo;
        Engine::Task<Result> task = logo.Do();
        EXPECT_EQ(FramesUntilDone(task, 0.1f), 4);
    }
    auto animation = Engine::GameObject::Create("LogoAnimation");
    // Starts inactive so that the switch to active can be seen as the task's doing.
    animation->SetActive(false);
    auto activator = Engine::GameObject::Create("Logo")->AddComponent<Game::Gameplay::LogoAnimationActivator>();
    activator->SetLogoAnimation(animation);
    // The task takes the activator from this static instance. If it weren't registered, the task
    // would follow the wait-only path tested above and the later checks would fail for a
    // misleading reason.
    ASSERT_EQ(Game::Gameplay::LogoAnimationActivator::Instance(), activator);

    ActivateLogoAnimationTask logo;
    Engine::Task<Result> task = logo.Do();
    // The same opening wait as without an activator: three frames leave the animation hidden and
    // the fourth shows it. The task then holds the pipeline for another 32 frames of 0.1 s, about
    // 3.2 s, while the animation plays.
    Steps(3, 0.1f);
    EXPECT_FALSE(animation->ActiveSelf());
    Step(0.1f);
    EXPECT_TRUE(animation->ActiveSelf());
    EXPECT_EQ(FramesUntilDone(task, 0.1f), 32);
    EXPECT_TRUE(task.Result().IsSuccess);
}

TEST_F(TasksTest, InitGameSceneReportsAMissingCompositionRootOnlyInItsLog) {
    {
        InitGameSceneLoadingTask init;
        Engine::Task<Result> task = init.Do();
        // The task doesn't wait for a frame, so it is done when Do() returns. A missing
        // bootstrapper still gives a successful result, which lets a pipeline continue; the error
        // entry is the sole sign of it.
        ASSERT_TRUE(task.IsDone());
        EXPECT_TRUE(task.Result().IsSuccess);
        EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{"GameBootstrapper is null"}));
    }
    // Drops the error from the first half, as the last check demands that no errors are logged at
    // all.
    log->Clear();
    Engine::GameObject::Create("Game")->AddComponent<Game::Core::GameBootstrapper>();
    InitGameSceneLoadingTask init;
    Engine::Task<Result> task = init.Do();
    EXPECT_TRUE(task.Result().IsSuccess);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "GameBootstrapper InitGameSceneLoadingTask"));
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(TasksTest, InitialisingTheServicesTurnsAFailureIntoAFailedResultThatTheRunLogsAndPassesOver) {
    InitializeServicesTask services;
    {
        Engine::Task<Result> task = services.Do();
        EXPECT_TRUE(log->Contains(LogLevel::Info, "Начинаем инициализацию онлайн-сервисов..."));
        // The first message is logged before the wait and the success message after it, so one
        // frame separates the two.
        EXPECT_FALSE(task.IsDone());
        Step();
        EXPECT_TRUE(task.Result().IsSuccess);
        EXPECT_TRUE(log->Contains(LogLevel::Info, "Онлайн-сервисы успешно инициализированы"));
    }
    log->Clear();
    // Makes the next initialisation fail with this text, which has to reach both the task's own
    // log line and the loader's.
    Engine::OnlineServices::SetFailure("Project is not linked");
    auto loader = Engine::GameObject::Create("Loader")->AddComponent<AppLoader>();
    // With auto run off, the pipeline starts at the explicit Load call, after Construct has
    // supplied its tasks.
    loader->SetAutoRun(false);
    auto delay = std::make_shared<DelayLoadingTask>();
    delay->SetSecondsDelay(0.0f);
    // The zero delay behind the failing task shows that the run goes on: a single frame is enough
    // for the failure and for the whole load to end.
    loader->Construct(std::make_shared<LoadingTaskList>(LoadingTaskList{std::make_shared<InitializeServicesTask>(), delay}));
    loader->Load(false);
    Step();
    EXPECT_FALSE(loader->IsLoading());
    // The exact list matters: the task logs the failure once with its own prefix, and the loader
    // logs the same reason once more from the failed result.
    EXPECT_EQ(log->Messages(LogLevel::Error),
              (std::vector<std::string>{"Ошибка инициализации онлайн-сервисов: Project is not linked", "Loading error = Project is not linked"}));
}

// A save file kept in memory whose loads take one frame, so awaiting them shows.
class MemorySaver : public Modules::SaveSystem::IGameStateSaver {
public:
    // Keeps a reference to the journal, so the journal must outlive every load made through this
    // saver.
    MemorySaver(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    Engine::Task<Modules::SaveSystem::Extensions::Result<>> SaveState(Modules::SaveSystem::GameStatePtr state) override {
        // Copies the state out of the pointer, which must not be null, and finishes without
        // waiting for a frame.
        _state = *state;
        co_return Modules::SaveSystem::Extensions::Result<>::Completed();
    }
    Engine::Task<Modules::SaveSystem::Extensions::Result<Modules::SaveSystem::GameStatePtr>> LoadState() override {
        // The two entries stand on either side of the wait. Had a task started its loads without
        // awaiting them, several starts would appear in a row before the first end.
        _journal.push_back(_name + " load starts");
        co_await Engine::NextFrame();
        _journal.push_back(_name + " load ends");
        // Hands out a new state object at each load, so the caller doesn't receive the saver's own
        // one.
        co_return Modules::SaveSystem::Extensions::Result<Modules::SaveSystem::GameStatePtr>::FromSuccess(
            std::make_shared<Modules::SaveSystem::GameState>(_state));
    }
    bool HasState() override { return true; }
    void ClearState() override {}

    Modules::SaveSystem::GameState _state;

private:
    std::string _name;
    Journal& _journal;
};

// Adds an app context with three save managers, each over its own MemorySaver. All of them write
// into one journal, so its order shows how the loads follow each other.
class SaveTasksTest : public TasksTest {
protected:
    // The base set-up must come first, as the context is a game object and needs the engine
    // running.
    void SetUp() override {
        TasksTest::SetUp();
        context = MakeAppContext();
        auto make = [this](const std::string& name) {
            auto saver = std::make_shared<MemorySaver>(name, journal);
            savers.push_back(saver);
            return std::make_shared<SaveLoadManager>(saver);
        };
        AppContextAPI::AddSaveLoadManager(*context, make("game"));
        AppContextAPI::AddSettingsSaveLoadManager(*context, make("settings"));
        AppContextAPI::AddOffersSaveLoadManager(*context, make("offers"));
    }

    // Declared ahead of the savers that refer to it, and so destroyed after them.
    Journal journal;
    std::vector<std::shared_ptr<MemorySaver>> savers;
    std::shared_ptr<AppContext> context;
};

TEST_F(SaveTasksTest, SaveDataLoadsGameSettingsAndOffersOneAfterAnotherAfterTenMilliseconds) {
    LoadSaveDataTask load;
    Engine::Task<Result> task = load.Do();
    // Two frames of 5 ms: the first leaves the wait unfinished, and the second completes 10 ms and
    // starts the first load within that same frame.
    Step(0.005f);
    EXPECT_TRUE(journal.empty());
    Step(0.005f);
    EXPECT_EQ(journal, (Journal{"game load starts"}));
    // One frame for each load: the first ends game and starts settings, the second ends settings
    // and starts offers, the third ends offers. An end and the next start share a frame.
    Steps(3);
    EXPECT_EQ(journal, (Journal{"game load starts", "game load ends", "settings load starts", "settings load ends", "offers load starts",
                                "offers load ends"}));
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result().IsSuccess);
}

TEST_F(SaveTasksTest, GameDataLoadsOnlyTheGameSave) {
    LoadSaveGameDataTask load;
    Engine::Task<Result> task = load.Do();
    // One frame covers the opening wait and one the load; the third gives a wrongly started
    // settings or offers load the chance to show up in the journal.
    Steps(3, 0.01f);
    EXPECT_EQ(journal, (Journal{"game load starts", "game load ends"}));
    EXPECT_TRUE(task.Result().IsSuccess);
}

TEST_F(SaveTasksTest, TheCampTutorialStartsFromTheStepAfterTheSavedOneOrFromTheFirst) {
    auto campObject = Engine::GameObject::Create("Camp");
    auto camp = campObject->AddComponent<Game::Meta::CampContext>();
    auto tutorial = std::make_shared<Game::Meta::CampTutorial>();
    // The state starts at -1, before the first step, so a start at step 0 is a real change. It is
    // set before the subscription below, which needs the state to exist.
    tutorial->SetState(std::make_shared<Game::Meta::TutorialState>(-1, 5));
    Corvel::Contexts::CampContextAPI::AddCampTutorial(*camp, tutorial);
    std::vector<int> started;
    tutorial->State()->OnStepStarted.Subscribe([&started](int step) { started.push_back(step); });

    auto& repository = AppContextAPI::GetSaveLoadManager(*context)->GameRepository();
    {
        LoadTutorialDataTask load;
        Engine::Task<Result> task = load.Do();
        Steps(2, 0.01f);
        ASSERT_TRUE(task.IsDone());
        EXPECT_TRUE(task.Result().IsSuccess);
    }
    // Changes the repository in memory without saving it. The task reads the data as it stands
    // there: with nothing saved it starts step 0, with 2 saved it starts 2 + 1 = 3.
    repository.SetData(Game::Meta::CampTutorialSaveData{2});
    LoadTutorialDataTask load;
    Engine::Task<Result> task = load.Do();
    Steps(2, 0.01f);
    EXPECT_TRUE(task.Result().IsSuccess);
    EXPECT_EQ(started, (std::vector<int>{0, 3}));
}

TEST_F(SaveTasksTest, TheTutorialTaskNeedsTheCampContextButOnlyLogsAMissingTutorial) {
    {
        LoadTutorialDataTask load;
        Engine::Task<Result> task = load.Do();
        Steps(2, 0.01f);
        // Without a camp context the task faults, and Result() rethrows the exception. With the
        // context but no tutorial, as in the second half, it succeeds and leaves a warning.
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), Engine::NullReferenceException);
    }
    Engine::GameObject::Create("Camp")->AddComponent<Game::Meta::CampContext>();
    LoadTutorialDataTask load;
    Engine::Task<Result> task = load.Do();
    Steps(2, 0.01f);
    EXPECT_TRUE(task.Result().IsSuccess);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "TService not initialized yet — skipping load data."));
}

TEST_F(SaveTasksTest, ASaveTaskWithoutTheAppContextOrItsManagerEndsWithAnError) {
    // Removes just the second manager. The game load still runs to its end, the failure comes when
    // the task turns to the settings, and the offers are not reached.
    AppContextAPI::DelSettingsSaveLoadManager(*context);
    LoadSaveDataTask load;
    Engine::Task<Result> task = load.Do();
    Steps(3, 0.01f);
    EXPECT_EQ(journal, (Journal{"game load starts", "game load ends"}));
    EXPECT_THROW(task.Result(), Engine::NullReferenceException);

    // Destroys the whole context, so now the lookup of the context itself fails, not that of one
    // manager.
    Engine::DestroyImmediate(context->GameObject());
    LoadSaveGameDataTask game;
    Engine::Task<Result> gameTask = game.Do();
    Steps(2, 0.01f);
    EXPECT_THROW(gameTask.Result(), Engine::NullReferenceException);
}

TEST_F(TasksTest, WaitingForTheAdsManagerEndsInTheFrameOneExistsOrFailsAtItsTimeOut) {
    WaitAdsManagerIsReadyTask wait;
    EXPECT_EQ(wait.TimeoutSeconds(), WaitAdsManagerIsReadyTask::DEFAULT_TIMEOUT_SECONDS);
    Engine::Task<Result> task = wait.Do();
    // Twenty frames without a manager keep the task waiting. Once one is created, the next frame
    // ends the wait.
    Steps(20);
    EXPECT_FALSE(task.IsDone());
    Engine::GameObject::Create("Ads")->AddComponent<Game::Ads::AdsManager>();
    Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result().IsSuccess);

    // The same task object can be run again, and with a manager already present it finishes
    // without waiting for a frame.
    Engine::Task<Result> again = wait.Do();
    EXPECT_TRUE(again.IsDone());
}

TEST_F(TasksTest, WithoutAnAdsManagerTheWaitFailsAfterItsTimeOutAndThePipelineGoesOn) {
    auto wait = std::make_shared<WaitAdsManagerIsReadyTask>();
    wait->SetTimeoutSeconds(0.5f);
    Engine::Task<Result> task = wait->Do();
    // Five frames of 0.1 s make 0.5 s; the tolerance of one allows for float sums and for the
    // frame in which the limit is noticed.
    EXPECT_NEAR(FramesUntilDone(task, 0.1f), 5, 1);
    EXPECT_FALSE(task.Result().IsSuccess);
    EXPECT_EQ(task.Result().Error, "The ads manager is not ready after 0.5 s");

    // The default, in a pipeline: the run logs it and goes on.
    auto loader = Engine::GameObject::Create("Loader")->AddComponent<AppLoader>();
    loader->SetAutoRun(false);
    auto delay = std::make_shared<DelayLoadingTask>();
    delay->SetSecondsDelay(0.0f);
    loader->Construct(std::make_shared<LoadingTaskList>(LoadingTaskList{std::make_shared<WaitAdsManagerIsReadyTask>(), delay}));
    loader->Load(false);
    // 499 frames of 0.02 s are 9.98 s, just short of the default 10 s, so the load is still
    // running. Three more reach 10.04 s, which ends the wait and leaves room for the zero delay.
    Steps(499, 0.02f);
    EXPECT_TRUE(loader->IsLoading());
    Steps(3, 0.02f);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{"Loading error = The ads manager is not ready after 10 s"}));
}

// Adds nothing to the save fixture but a suite name of its own. These tests need real files in the
// data folder, unlike the in-memory saves above.
class CreateNewSave : public EngineTesting::SaveFixture {};

TEST_F(CreateNewSave, ClearsTheGameProgressAndKeepsThePlayersSettingsAndTheAnalyticsMark) {
    auto context = Engine::GameObject::Create("AppContext")->AddComponent<AppContext>();
    auto game = std::make_shared<SaveLoadManager>(std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("game.save"));
    AppContextAPI::AddSaveLoadManager(*context, game);
    ASSERT_TRUE(Run(game->Load()).Success);
    // Gives the save some progress, so that both the record in memory and the file on disk exist
    // and their removal can be observed.
    game->GameRepository().SetRecord("GameInfoSaveData", R"({"SceneIndex":3})");
    ASSERT_TRUE(Run(game->Save()).Success);
    ASSERT_TRUE(std::filesystem::exists(DataFile("game.save")));
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the task runs.
        std::ofstream(DataFile("settings.save")) << "saved settings";
    }
    // The first four values must survive. "GameState" is the counterpart that must go, which shows
    // that the task does clear preferences and is selective about it.
    Engine::Preferences::SetFloat("SoundVolume", 0.3f);
    Engine::Preferences::SetFloat("MusicVolume", 0.4f);
    Engine::Preferences::SetString("CurrentLanguage", "English");
    Engine::Preferences::SetInt("AnalyticsManager_FirstLaunch", 1);
    Engine::Preferences::SetString("GameState", "{}");

    CreateNewSaveTask create;
    Engine::Task<Result> task = create.Do();
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result().IsSuccess);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Create new save"));

    std::string record;
    EXPECT_FALSE(game->GameRepository().FindRecord("GameInfoSaveData", record));
    // The task is done before the file is sure to be gone, so the main loop is pumped until it
    // disappears instead of being checked once.
    EXPECT_TRUE(TestSupport::PumpUntil([this] { return !std::filesystem::exists(DataFile("game.save")); }));
    EXPECT_FALSE(Engine::Preferences::HasKey("GameState"));
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("SoundVolume", 0.0f), 0.3f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("MusicVolume", 0.0f), 0.4f);
    EXPECT_EQ(Engine::Preferences::GetString("CurrentLanguage", ""), "English");
    EXPECT_EQ(Engine::Preferences::GetInt("AnalyticsManager_FirstLaunch", 0), 1);
    // The file holds plain text and no real save, so an equal text shows that it was neither
    // rewritten nor recreated.
    std::ifstream file(DataFile("settings.save"));
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "saved settings");
}

TEST_F(CreateNewSave, WithoutTheGameSaveManagerTheTaskEndsWithAnError) {
    Engine::GameObject::Create("AppContext")->AddComponent<AppContext>();
    CreateNewSaveTask create;
    Engine::Task<Result> task = create.Do();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), Engine::NullReferenceException);
}

// A generator whose generation takes a given number of frames.
class FramedGenerator : public Game::Gameplay::RegularMissionLocationGenerator {
public:
    // Must be at least 1 when generation starts: Update decrements before comparing, so 0 would
    // become -1 and the generation would not end.
    int frames = 3;
    float bottom = -4.5f;
    // Points at the fixture's journal and has to be set before StartGeneration, which uses it
    // unchecked.
    Journal* journal = nullptr;

    void StartGeneration() override {
        journal->push_back("generation starts");
        auto location = std::make_shared<Game::Gameplay::RegularMissionLocationSetter>(std::vector<Game::Gameplay::RegularMissionLocationSetter::Module>{});
        location->BottomOfLocation = bottom;
        // The location is available from the first frame on, while the progress flag stays up. A
        // task that needs the finished location has to wait for the flag, not for the location.
        SetGeneratedLocation(location);
        SetGenerationInProgress(true);
    }

protected:
    void Update() override {
        // The flag is tested first, so frames before the start don't count. From 3 it goes to 2, 1
        // and 0, and the third update ends the generation.
        if (GenerationInProgress() && --frames == 0) SetGenerationInProgress(false);
    }
};

// Sets up what the mission task looks for: the daily currency in the app context, a generator in
// the scene, and a player spawner in the game context.
class RegularMissionTest : public TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        app = MakeAppContext();
        currency = std::make_shared<Game::Meta::DailyHardCurrencyManager>();
        // Set to true by hand, so that finding it false right after Do() proves the task dealt
        // with the currency.
        currency->LoadingInProgress = true;
        AppContextAPI::AddDailyHardCurrencyManager(*app, currency);
        generator = Engine::GameObject::Create("Generator")->AddComponent<FramedGenerator>();
        generator->journal = &journal;
        auto game = Engine::GameObject::Create("Game")->AddComponent<Game::Core::Player::GameContext>();
        auto spawnObject = Engine::GameObject::Create("SpawnPoint");
        // All three coordinates differ from zero, so the test can tell that the task replaces y
        // and keeps x and z.
        spawnObject->Transform()->SetPosition({3.0f, 7.0f, -2.0f});
        spawner = Engine::GameObject::Create("Spawner")->AddComponent<Game::Gameplay::PlayerSpawner>();
        spawner->SetSpawnPoint(spawnObject->Transform());
        Corvel::Contexts::GameContextAPI::AddPlayerSpawner(*game, spawner);
    }

    Journal journal;
    std::shared_ptr<AppContext> app;
    std::shared_ptr<Game::Meta::DailyHardCurrencyManager> currency;
    std::shared_ptr<FramedGenerator> generator;
    std::shared_ptr<Game::Gameplay::PlayerSpawner> spawner;
};

TEST_F(RegularMissionTest, AsksForTheCurrencyGeneratesTheLocationAndPutsTheSpawnPointAboveItsBottom) {
    SetRegularMissionDataTask set;
    Engine::Task<Result> task = set.Do();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Request world time"));
    EXPECT_FALSE(currency->LoadingInProgress);
    EXPECT_EQ(journal, (Journal{"generation starts"}));
    EXPECT_FALSE(task.IsDone());
    Steps(3);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result().IsSuccess);
    const Engine::Vector3 position = spawner->SpawnPoint()->Position();
    EXPECT_FLOAT_EQ(position.x, 3.0f);
    // The spawn point's y is 0.2 minus the location's bottom: with -4.5 that gives 0.2 + 4.5 =
    // 4.7. The old height of 7 plays no part.
    EXPECT_FLOAT_EQ(position.y, 0.2f + 4.5f);
    EXPECT_FLOAT_EQ(position.z, -2.0f);
}

TEST_F(RegularMissionTest, AMissingGeneratorOrSpawnerEndsTheTaskWithAnError) {
    // With the spawner gone the generation still runs its three frames, and the error comes
    // afterwards, when the spawn point is to be moved.
    Corvel::Contexts::GameContextAPI::DelPlayerSpawner(*Game::Core::Player::GameContext::Instance());
    {
        SetRegularMissionDataTask set;
        Engine::Task<Result> task = set.Do();
        Steps(3);
        EXPECT_THROW(task.Result(), Engine::NullReferenceException);
    }
    Engine::DestroyImmediate(generator->GameObject());
    SetRegularMissionDataTask set;
    Engine::Task<Result> task = set.Do();
    // The one entry is from the first half. Without a generator the second run fails before any
    // generation starts.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_THROW(task.Result(), Engine::NullReferenceException);
}

} // namespace
