// The camp's per-frame cost and its storage saves: a frame of five buildings whose countdowns
// tick while one of them is being built with its panel open (progress bar and time text), and
// a frame in which 100 items go into the storage one by one, each add asking for a save of
// game.save (main-thread time, and how many times the file was actually written).
#include <sys/inotify.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Game/App/AppContext.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/PlayerInfo.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInstaller.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventorySaveLoader.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;
using namespace Game::Meta;
using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

namespace {

// The first building is the one with a panel, and the one CampFrame starts to build.
constexpr int BUILDINGS = 5;
// Frames in one iteration of CampFrame: 1000 × 0.02 = 20 simulated seconds.
constexpr int FRAMES = 1000;
constexpr int ADDS = 100;

// The panel as template data. A "$id" names a component and a "$ref" points to it; the root refers
// to ids that its children define further down, so renaming one means changing both places.
const char* PANEL = R"({"name": "Panel", "components": [{"$type": "Game::Meta::CampBuildingView", "$id": "panel",
      "openButton": {"$ref": "open"}, "upgradeButton": {"$ref": "up"}, "progressBar": {"$ref": "bar"}, "upgradeText": {"$ref": "upText"},
      "titleText": {"$ref": "title"}, "lvlText": {"$ref": "lvl"}, "maxLevelText": {"$ref": "max"}, "upgradeProcessIcon": {"$ref": "upProc"},
      "buildProcessIcon": {"$ref": "buildProc"}, "adsButton": {"$ref": "ads"}},
    {"$type": "Game::Meta::CampBuildingPresenter", "view": {"$ref": "panel"}}],
  "children": [
    {"name": "Open", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "open"}]},
    {"name": "Up", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Engine::UI::Image", "$id": "icon"},
                                  {"$type": "Game::Meta::IconButtonView", "$id": "up", "icon": {"$ref": "icon"}}]},
    {"name": "Ads", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "ads"}]},
    {"name": "Bar", "components": [{"$type": "Engine::UI::Image", "$id": "fill"},
                                   {"$type": "Modules::BaseUI::ImageProgressBar", "$id": "bar", "progressImage": {"$ref": "fill"}}]},
    {"name": "UpText", "components": [{"$type": "Engine::UI::Text", "$id": "upText"}]},
    {"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
    {"name": "Lvl", "components": [{"$type": "Engine::UI::Text", "$id": "lvl"}]},
    {"name": "Max", "components": [{"$type": "Engine::UI::Text", "$id": "max"}]},
    {"name": "UpProc", "components": [{"$type": "Engine::UI::Image", "$id": "upProc"}]},
    {"name": "BuildProc", "components": [{"$type": "Engine::UI::Image", "$id": "buildProc"}]}]})";

// Builds the item completely, with the stackable flag and the stackable component together, before
// wrapping it in a config. The burst then takes a new item from that config for each add.
std::shared_ptr<InventoryItemConfig> Material(const std::string& id) {
    auto item = std::make_shared<InventoryItem>();
    item->SetId(id);
    item->SetType(InventoryItemType::Resources);
    item->SetFlags(InventoryItemFlags::Stackable);
    item->AddComponent(std::make_shared<StackableComponent>(100, 1));
    auto config = std::make_shared<InventoryItemConfig>();
    config->SetItem(item);
    return config;
}

// The app context with game.save's manager (the camp's two loaders), a gameplay context and a
// camp context with the storage, its save controller, the building service and the controller.
struct Camp {
    // Builds the world in dependency order: data folder and key, app context with its save
    // managers, gameplay context, camp, buildings, one frame to initialise, and the load at the
    // end. The constructor returns only after that load is done and its file work has settled.
    Camp() {
        Engine::Runtime::Reset();
        // Keeps console output out of the measured frames.
        Engine::Log::SetConsoleEnabled(false);
        Engine::Time::SetFixedDeltaTime(0.02f);
        // The process id keeps two runs at the same time out of each other's folder. Scenes made
        // one after another in a process reuse the name, which works because the destructor
        // removes the folder and the next scene starts without a save.
        folder = std::filesystem::temp_directory_path() / ("corvel-camp-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::FileSystem::SetPersistentDataPath(folder.string());
        // Must come before the load below, which goes through an AES saver.
        Modules::SaveSystem::AesEncryptionUtils::SetKeyText("bench-key-text-of-32-characters!");

        app = Engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
        app->SetControlState(false);
        app->Install();
        // WriteWatch::Take compares with this file name as text, so the two have to change
        // together.
        manager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(
            std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("game.save"));
        AppContextAPI::AddSaveLoadManager(*app, manager);
        // The settings go to a file of their own, so their writes are not counted as writes of
        // game.save.
        AppContextAPI::AddSettingsSaveLoadManager(
            *app, std::make_shared<Modules::SaveSystem::SaveLoadManager>(
                      std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("settings.save")));

        game = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        GameContextAPI::AddInventory(*game, std::make_shared<Inventory>(false));
        GameContextAPI::AddPlayerInfo(*game, std::make_shared<Game::Core::PlayerInfo>());

        auto campObject = Engine::GameObject::Create("Camp");
        service = campObject->AddComponent<CampBuildingService>();
        controller = campObject->AddComponent<BuildingUpgradeController>();
        camp = campObject->AddComponent<CampContext>();
        // The installer has to run before GetStorage below, which fetches the storage from the
        // camp context.
        CampStorageInstaller{}.Install(*camp);
        CampContextAPI::AddCampBuildingService(*camp, service);
        CampContextAPI::AddBuildingUpgradeController(*camp, controller);
        camp->AddSystem(controller);
        storage = CampContextAPI::GetStorage(*camp);

        // The service is given weak references; the strong ones held by this struct are in the
        // buildings member.
        std::vector<std::weak_ptr<CampBuilding>> list;
        for (int i = 0; i < BUILDINGS; ++i) {
            auto config = std::make_shared<BuildingUpgradeConfig>();
            config->Id = "building" + std::to_string(i);
            BuildingUpgradeLevelCondition level;
            // Long enough that the build started in CampFrame does not finish while it is
            // measured: one iteration covers 20 of these 1,000,000.
            level.UpgradeDuration = 1.0e6f;
            config->LevelConditions = {level, level};
            auto building = Engine::GameObject::Create(config->Id)->AddComponent<CampBuilding>();
            building->SetUpgradeConfig(config);
            // Only the first building gets a view and a presenter; the other four run without a
            // panel.
            if (i == 0) {
                Engine::ObjectTemplate panel;
                panel.SetRoot(Engine::Json::parse(PANEL));
                auto object = panel.Instantiate();
                building->SetView(object->GetComponent<CampBuildingView>());
                building->SetPresenter(object->GetComponent<CampBuildingPresenter>());
            }
            buildings.push_back(building);
            list.push_back(building);
        }
        // Set before the step, because that step is what initialises the camp and its buildings.
        service->SetCampBuildings(list);
        Engine::Runtime::Step(0.02f); // the camp context initialises: upgrades made, buildings constructed
        service->OnStartGame();
        // Both loaders are registered before Load, and after the step, so the buildings and the
        // storage they deal with already exist.
        manager->AddSaveLoader(std::make_shared<BuildingUpgradeSaveLoader>());
        manager->AddSaveLoader(std::make_shared<CampStorageInventorySaveLoader>());
        // The load completes through the main loop queue. No engine loop is running here, so the
        // constructor has to pump the queue itself or the wait would not end.
        auto loaded = manager->Load();
        while (!loaded.IsDone()) Engine::MainLoopQueue::Main().Pump();
        // Waits for the file work first and pumps second, so that the answers of finished
        // operations are delivered before anything is measured.
        Engine::FileSystem::WaitForPendingOperations();
        Engine::MainLoopQueue::Main().Pump();
    }

    // Settles the file work first, since a write still under way would be using the folder removed
    // at the end. The buildings and the storage are released before the runtime resets, and the
    // file system is reset before its folder disappears.
    ~Camp() {
        Engine::FileSystem::WaitForPendingOperations();
        Engine::MainLoopQueue::Main().Pump();
        buildings.clear();
        storage.reset();
        Engine::Runtime::Reset();
        Engine::FileSystem::Reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::shared_ptr<App::AppContext> app;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager;
    std::shared_ptr<Game::Core::Player::GameContext> game;
    std::shared_ptr<CampBuildingService> service;
    std::shared_ptr<BuildingUpgradeController> controller;
    std::shared_ptr<CampContext> camp;
    InventoryPtr storage;
    std::vector<std::shared_ptr<CampBuilding>> buildings;
};

// Times whole frames through Runtime::Step, so the figure covers everything the scene runs and not
// just the buildings.
void CampFrame(benchmark::State& state) {
    Camp scene;
    // The first building is being built with the player at its panel.
    if (!scene.controller->StartUpgrade(*scene.buildings.front())) state.SkipWithError("the build did not start");
    // Stands in for the player walking up, so that the panel is open during the measured frames.
    scene.buildings.front()->OnEnter();
    // Lets the panel open and fill its texts before the count begins.
    for (int i = 0; i < 3; ++i) Engine::Runtime::Step(0.02f);
    // A finished write's answer can ask for the next one: settle the start-up saves before measuring.
    for (int round = 0; round < 3; ++round) {
        // Each round finishes the writes and then delivers their answers. A save asked for by an
        // answer in round one is written in round two, so three rounds cover a short chain of
        // them.
        Engine::FileSystem::WaitForPendingOperations();
        Engine::MainLoopQueue::Main().Pump();
    }
    // Building the scene has allocated already, so zero here means the counter is not hooked in
    // and the steady count would be meaningless.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame) Engine::Runtime::Step(0.02f);
        // Adds up over all iterations; the difference leaves out what happens between them.
        steadyAllocations += AllocationCounter::Total() - before;
    }
    const float remaining = scene.buildings.front()->TimerComponent()->GetTime();
    benchmark::DoNotOptimize(remaining);
    // The divisor is frames and not buildings, so the time is that of the camp as a whole.
    BenchSupport::ReportFrames(state, "per_camp_frame", FRAMES, steadyAllocations);
}
BENCHMARK(CampFrame)->Unit(benchmark::kMillisecond);

// The file replaces of game.save in the folder: each finished write renames its temporary file
// over it.
class WriteWatch {
public:
    // Non-blocking, so that Take can empty the queue and return instead of waiting for the next
    // event. The folder must exist already, which holds because the scene is built first. If no
    // descriptor can be had, the value is negative and Valid tells the caller.
    explicit WriteWatch(const std::filesystem::path& folder) : _fd(inotify_init1(IN_NONBLOCK)) {
        if (_fd >= 0) inotify_add_watch(_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~WriteWatch() {
        if (_fd >= 0) close(_fd);
    }
    bool Valid() const { return _fd >= 0; }
    // The replaces of game.save since the last call.
    int Take() {
        int writes = 0;
        // The events are read in place through a cast, so the buffer needs their alignment.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = read(_fd, buffer, sizeof buffer);
            // A read gives -1 once the queue is empty, and that is the normal way out of the loop.
            if (length <= 0) break;
            // One read can return several events of different sizes, so the position moves on by
            // the header plus the padded name. For "game.save" that is 16 + 16 = 32 bytes.
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Only a rename onto game.save counts. Closed files and other names, such as
                // settings.save, are read and passed over. The name is present only when the
                // length is above zero.
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && std::strcmp(event->name, "game.save") == 0) ++writes;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    // Owned by this object and closed in its destructor, so the watch is used as a single local
    // and not copied.
    int _fd;
};

// Times 100 adds and the frame after them; the file writes that follow are counted but not timed.
void StorageBurst(benchmark::State& state) {
    Camp scene;
    const auto wood = Material("wood");
    // Declared after the scene, so it is destroyed first and the watch is closed before the folder
    // is removed.
    WriteWatch watch(scene.folder);
    // An error set before the loop makes the loop run no iterations.
    if (!watch.Valid()) state.SkipWithError("no inotify");
    (void)watch.Take();
    long long writes = 0;
    for (auto _ : state) {
        for (int i = 0; i < ADDS; ++i) scene.storage->AddItems(wood->InstantiateItem(), 1);
        // The frame belongs to the measured time, because work that the adds put off until the
        // frame would otherwise be missed.
        Engine::Runtime::Step(0.02f);
        state.PauseTiming();
        // Every requested save finishes before the next burst; the file writes are counted then.
        for (int round = 0; round < 3; ++round) {
            Engine::FileSystem::WaitForPendingOperations();
            Engine::MainLoopQueue::Main().Pump();
        }
        // Counted only after the rounds above, when the writes of this burst have reached the
        // folder.
        writes += watch.Take();
        // Empties the storage so that each burst starts from the same state. A save caused by the
        // clearing is waited for below, and its write is taken off the watch, so it does not count
        // towards the next burst.
        scene.storage->Clear();
        Engine::FileSystem::WaitForPendingOperations();
        Engine::MainLoopQueue::Main().Pump();
        (void)watch.Take();
        state.ResumeTiming();
    }
    // The average number of real writes in a burst: 40 replaces over 20 iterations show as 2.
    state.counters["file_writes_per_burst"] = static_cast<double>(writes) / static_cast<double>(state.iterations());
    // Not measured: the constant number of adds, shown next to the writes for comparison.
    state.counters["saves_asked_per_burst"] = ADDS;
}
// Fixed at 20 bursts, or 2,000 adds, since the untimed waiting for files in each one would make a
// run of many iterations slow.
BENCHMARK(StorageBurst)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
