/*
 * Runs the mission location generator from planning to loaded scenes, with every asset held in
 * memory. Build writes configs, scenes and a build list from short specs, loads the mission scene
 * and sets up a generator with its spawn point and probe manager. StartGeneration then plans the
 * chain at once, while the module scenes arrive over later frames, so the tests call Steps before
 * looking for modules. Further tests cover doors, modules that fail to load, and a failed plan
 * that sends the app loader back to the camp. The last test checks the rules for neighbouring
 * modules without any scene.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/JsonSerializer.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Gameplay/RegularMissions/LightProbesAnchorsManager.h"
#include "Game/Gameplay/RegularMissions/ModuleConnectionChecker.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationGenerator.h"
#include "Game/Gameplay/RegularMissions/RegularMissionModule.h"
#include "Game/Gameplay/RegularMissions/RegularMissionNextModuleDoor.h"
#include "Support/EngineTest.h"

using Corvel::Contexts::AppContextAPI;
using Engine::LogLevel;
using Engine::Vector3;
using namespace Game::Gameplay;

namespace {

// The tests fill this by position, so the field order matters: {"End", END, true, false, -4} sets
// bottom to -4 and leaves preset true.
struct ModuleSpec {
    std::string name;
    int type;
    // When false, the chain pauses after this module until a door asks for the next one.
    bool generateNext = true;
    // When true, loading this module removes the ones loaded before it.
    bool clearPrevious = false;
    // Height of the module's lowest point relative to its own entrance.
    float bottom = 0;
    // When false, the scene gets an empty preset list, which the module reports as an error.
    bool preset = true;
};

// Written into the configs as plain numbers, so they have to agree with the values of ModuleType.
constexpr int START = 0, MERGE = 2, END = 3;

// A location of one start, one merge and one end module (no missions), each a scene whose root is
// its module, 10 long and rising 1 to its exit, with a one-object gameplay preset.
class ModuleChainTest : public EngineTesting::EngineTest {
protected:
    // Prepares everything but does not start generation, so a test can still change files or add
    // objects first. The order matters: files, then the build list that reads them, then the
    // mission scene, then the objects that live in it.
    void Build(const std::vector<ModuleSpec>& specs) {
        std::string modules, scenes;
        files->Set("Templates/Preset.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Preset"}})");
        for (const ModuleSpec& m : specs) {
            const std::string config = "Configs/Modules/" + m.name + ".json";
            // Doubled braces are literal braces for fmt. Booleans are formatted as true and false,
            // which is valid JSON as it stands.
            files->Set(config, fmt::format(R"({{"$type": "Game::Gameplay::Zuzuveve_RegularMissionModuleConfig",
                "ModuleType": {0}, "GenerateNextModule": {1}, "ClearAllPreviousModules": {2}, "Bottom": {3},
                "EndHeight": 1, "Length": 10, "InventoriesCount": 1, "SceneField": {{"m_SceneName": "{4}"}}}})",
                                           m.type, m.generateNext, m.clearPrevious, m.bottom, m.name));
            // The root is authored at (100, 50), far from where any module ends up, so a module
            // that was never moved is easy to tell apart. The exit lies 10 along and 1 up from the
            // root, and serves both as the next module's spawn point and as the upper end of the
            // light volume.
            files->Set("Scenes/" + m.name + ".json", fmt::format(R"({{"objects": [{{"name": "{0}",
                "transform": {{"$id": "root", "position": {{"x": 100, "y": 50}}}},
                "components": [{{"$type": "Game::Gameplay::RegularMissionModule", "Config": {{"$asset": "{1}"}},
                  "Module": {{"$ref": "root"}}, "NextModuleSpawnPosition": {{"$ref": "exit"}},
                  "lightVolume_StartPoint": {{"$ref": "low"}}, "lightVolume_EndPoint": {{"$ref": "exit"}},
                  "gameplayPresets": [{2}]}}],
                "children": [{{"name": "Exit", "transform": {{"$id": "exit", "position": {{"x": 10, "y": 1}}}}}},
                             {{"name": "Low", "transform": {{"$id": "low", "position": {{"y": -5}}}}}}]}}]}})",
                                                                 m.name, config, m.preset ? R"({"$asset": "Templates/Preset.json"})" : ""));
            modules += (modules.empty() ? "" : ", ") + fmt::format(R"({{"$asset": "{0}"}})", config);
            // Starts with a comma because the Mission entry always stands before it in the build
            // list.
            scenes += fmt::format(R"(, {{"name": "{0}", "file": "Scenes/{0}.json"}})", m.name);
        }
        files->Set("BuildList.json", R"({"scenes": [{"name": "Mission", "file": "Scenes/Mission.json"})" + scenes + "]}");
        files->Set("Scenes/Mission.json", R"({"objects": []})");
        files->Set("Configs/Location.json", fmt::format(R"({{"$type": "Game::Gameplay::RegularMissionLocationConfig",
            "MissionModulesCount": 0, "Modules": [{0}]}})", modules));
        Engine::BuildList::Load(*assets)->Install(assets);
        // A single load replaces the scenes that are open, so the objects below are created after
        // it.
        Engine::SceneManager::LoadScene("Mission", Engine::LoadSceneMode::Single);

        probes = Engine::GameObject::Create("Probes")->AddComponent<LightProbesAnchorsManager>();
        spawn = Engine::GameObject::Create("Spawn")->Transform();
        // The three values differ, so a test can see which coordinates generation changes.
        spawn->SetPosition({3, 7, 4});
        generator = Engine::GameObject::Create("Generator")->AddComponent<RegularMissionLocationGenerator>();
        generator->SetLocationConfig(assets->Load<RegularMissionLocationConfig>("Configs/Location.json"));
        generator->SetPlayerSpawnPosition(spawn);
        generator->PauseGeneration.Subscribe([this] { ++pauses; });
        // Set-up must log nothing. A mistake in the JSON above fails here with its own message
        // instead of as a puzzling result later.
        for (const auto& entry : log->Entries()) ADD_FAILURE() << entry.message;
    }

    // Gives null while the module's scene is not loaded, which the tests use as a check for
    // presence.
    std::shared_ptr<Engine::Transform> Root(const std::string& name) {
        for (const auto& module : Engine::FindObjectsOfType<RegularMissionModule>())
            if (module->GameObject()->Name() == name) return module->Transform();
        return nullptr;
    }

    // Counts whole-message matches, to tell one occurrence from several.
    int Count(LogLevel level, const std::string& text) {
        const auto lines = log->Messages(level);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Built from files, so it has to be declared after it: members are initialised in order of
    // declaration.
    std::shared_ptr<Engine::AssetDatabase> assets = std::make_shared<Engine::AssetDatabase>(files);
    std::shared_ptr<LightProbesAnchorsManager> probes;
    std::shared_ptr<Engine::Transform> spawn;
    std::shared_ptr<RegularMissionLocationGenerator> generator;
    int pauses = 0;
};

} // namespace

TEST_F(ModuleChainTest, AChainThatNeverWaitsLoadsWholeEachModuleAtThePreviousExit) {
    Build({{"Start", START, true, false, -2}, {"Merge", MERGE}, {"End", END, true, false, -4}});
    generator->StartGeneration();
    ASSERT_TRUE(generator->GenerationInProgress());
    // The lowest point: the end module's entrance lies 2 up, its bottom 4 below that.
    ASSERT_FLOAT_EQ(generator->GeneratedLocation()->BottomOfLocation, -2.0f);
    // The spawn point keeps its x and z, while its height goes from 7 to 2.2, which is 0.1 above
    // the start module's 2.1.
    EXPECT_NEAR((spawn->Position() - Vector3{3, 2.2f, 4}).Magnitude(), 0, 1e-5f);
    // Three modules with one inventory each make three containers, and the loot manager adds a
    // spare list.
    EXPECT_EQ(generator->LootManager()->LootForLocation().size(), 4u);
    // Planning is finished by now, but the scenes load over frames. Ten are enough for all three
    // modules.
    Steps(10);

    EXPECT_FALSE(generator->GenerationInProgress());
    // Stops the test if a module is missing, as the lines below dereference the result.
    ASSERT_TRUE(Root("Start") && Root("Merge") && Root("End"));
    // The lowest point of -2 lifts the whole chain: the start stands at 2 + 0.1 = 2.1. Each exit
    // is then 10 further and 1 higher, which gives 3.1 and 4.1.
    EXPECT_NEAR((Root("Start")->Position() - Vector3{0, 2.1f, 0}).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR((Root("Merge")->Position() - Vector3{10, 3.1f, 0}).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR((Root("End")->Position() - Vector3{20, 4.1f, 0}).Magnitude(), 0, 1e-5f);
    EXPECT_EQ(Count(LogLevel::Info, "Load module: Merge"), 1);
    EXPECT_EQ(Count(LogLevel::Info, "Generator: stop generation!"), 1) << "stops once, at the end";
    EXPECT_EQ(pauses, 1);
    // Asking past the last module files the last one as lying behind too.
    EXPECT_EQ(generator->LoadedScenes(), (std::vector<std::string>{"Start", "Merge", "End"}));

    // Each module registered its probe box as placed, against where it was authored.
    ASSERT_EQ(probes->Probes().size(), 3u);
    // Probes are registered in loading order, so index 1 is the merge module.
    EXPECT_NEAR((probes->Probes()[1].OriginalPosition - Vector3{100, 50, 0}).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR((probes->Probes()[1].NewPosition - Vector3{10, 3.1f, 0}).Magnitude(), 0, 1e-5f);
    // The low point hangs 5 below the root: 3.1 - 5 = -1.9. It has to move along with the module.
    EXPECT_NEAR((probes->Probes()[1].LightVolume_StartPoint - Vector3{10, -1.9f, 0}).Magnitude(), 0, 1e-5f);
    // And got one gameplay preset below its root.
    EXPECT_EQ(Root("Merge")->ChildCount(), 3);
}

TEST_F(ModuleChainTest, AWaitingModulePausesUntilItsDoorAndLaterDoorsOnlyStopAgain) {
    Build({{"Start", START}, {"Merge", MERGE, false}, {"End", END, true, true}});
    generator->StartGeneration();
    Steps(10);
    EXPECT_FALSE(generator->GenerationInProgress());
    EXPECT_TRUE(Root("Merge"));
    EXPECT_FALSE(Root("End"));
    EXPECT_EQ(pauses, 1);

    auto door = Engine::GameObject::Create("Door")->AddComponent<RegularMissionNextModuleDoor>();
    // The door is handed no generator by the test, yet it has to resume the paused one.
    door->Activate();
    EXPECT_TRUE(generator->GenerationInProgress());
    Steps(10);
    // The end module clears every module loaded before it, never itself.
    ASSERT_TRUE(Root("End"));
    EXPECT_FALSE(Root("Start"));
    EXPECT_FALSE(Root("Merge"));
    EXPECT_EQ(generator->LoadedScenes(), std::vector<std::string>{"End"});
    EXPECT_EQ(pauses, 2);

    // No module is left to load, so each activation just stops again and raises the pause event:
    // two pauses become four.
    door->Activate();
    door->Activate();
    Steps(5);
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(Count(LogLevel::Info, "Generator: stop generation!"), 4);
    // Neither extra activation may load the end module a second time.
    EXPECT_EQ(Engine::FindObjectsOfType<RegularMissionModule>().size(), 1u);
}

TEST_F(ModuleChainTest, AModuleWithoutPresetsAndAModuleThatCannotLoadAreReported) {
    Build({{"Start", START, true, false, 0, false}, {"Merge", MERGE}, {"End", END}});
    // Overwrites the list that Build installed, leaving out the merge and end scenes. The location
    // config still names them, so planning succeeds and the failure comes at loading.
    files->Set("BuildList.json", R"({"scenes": [{"name": "Mission", "file": "Scenes/Mission.json"},
        {"name": "Start", "file": "Scenes/Start.json"}]})");
    Engine::BuildList::Load(*assets)->Install(assets);
    generator->StartGeneration();
    Steps(10);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Module Start don't have any gameplay presets!"));
    // Just Exit and Low, since there was no preset to create.
    EXPECT_EQ(Root("Start")->ChildCount(), 2);
    // The merge scene is not in the build list: the stretch ends instead of waiting for ever.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Module scene Merge is not loaded!"));
    EXPECT_FALSE(generator->GenerationInProgress());
}

TEST_F(ModuleChainTest, AMissionWhoseModulesCannotBePlannedFailsItsLoadingTaskAndGoesBackToTheCamp) {
    // The start's exit has no merge that fits it.
    Build({{"Start", START}, {"End", END}});
    auto appObject = Engine::GameObject::Create("App");
    auto app = appObject->AddComponent<App::AppContext>();
    auto loader = appObject->AddComponent<App::AppLoader>();
    // Keeps the loader from starting by itself, so the first run is the one this test asks for.
    loader->SetAutoRun(false);
    AppContextAPI::AddAppLoader(*app, loader);
    AppContextAPI::AddDailyHardCurrencyManager(*app, std::make_shared<Game::Meta::DailyHardCurrencyManager>());
    files->Set("Pipelines/Regular.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$type": "App::SetRegularMissionDataTask"}]})");
    files->Set("Pipelines/Camp.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$type": "App::LoadSceneIndexTask", "SceneName": "Camp"}]})");
    // Read through the serializer with the asset database, so that the reference to the camp
    // pipeline is resolved.
    auto scenes = Engine::JsonSerializer::Read<App::LoadSceneService>(Engine::Json::parse(R"({"$type": "App::LoadSceneService",
        "loadCampHubPipeline": {"$asset": "Pipelines/Camp.json"}})"),
                                                                      "service", assets.get());
    ASSERT_NE(scenes, nullptr);
    AppContextAPI::AddLoadSceneService(*app, scenes);
    app->AddSystem(scenes);
    int runs = 0;
    // Subscribed before the first load, so that both runs are counted.
    loader->OnLoadingScreenUsed.Subscribe([&runs] { ++runs; });
    Step();

    const auto regular = assets->Load<App::LoadingPipeline>("Pipelines/Regular.json");
    // The mission scene has loaded; its pipeline goes on with the generation.
    loader->SetTasks(regular->LoadingTasks());
    loader->Load(true);
    Steps(5);

    const std::string missing = "The location has no Merge module whose left edge is 0, to follow 'Start'";
    // The same text has to reach the generator's error and, with a prefix, the loader's log.
    EXPECT_EQ(generator->GenerationError(), missing);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Loading error = " + missing));
    EXPECT_TRUE(generator->GeneratedLocation()->GeneratedModules.empty());
    EXPECT_FALSE(generator->GenerationInProgress());
    // Planning fails before any scene is requested, so no module may exist.
    EXPECT_EQ(Engine::FindObjectsOfType<RegularMissionModule>().size(), 0u);
    EXPECT_EQ(runs, 2) << "the mission's run, then the camp's";
    // The failed task must have replaced the mission's tasks with the camp's, not merely stopped
    // them.
    EXPECT_EQ(loader->Tasks(), assets->Load<App::LoadingPipeline>("Pipelines/Camp.json")->LoadingTasks());
    EXPECT_NE(loader->Tasks(), regular->LoadingTasks());
}

TEST(ModuleConnectionCheckerRules, CandidatesFollowThePlannersShapes) {
    // Both edges default to Road, so in the table below the edges match and the module types alone
    // decide.
    auto make = [](ModuleType type, bool composite, Zuzuveve_ModuleVisualType left = Zuzuveve_ModuleVisualType::Road,
                   Zuzuveve_ModuleVisualType right = Zuzuveve_ModuleVisualType::Road) {
        Zuzuveve_RegularMissionModuleConfig m;
        m.ModuleType = type;
        m.IsCompositeModule = composite;
        m.ModuleVisualType = left;
        m.NextModuleVisualType = right;
        return m;
    };
    const auto start = make(ModuleType::Start, false), mission = make(ModuleType::Mission, false),
               missionPiece = make(ModuleType::Mission, true), merge = make(ModuleType::Merge, false),
               mergePiece = make(ModuleType::Merge, true), end = make(ModuleType::End, false);
    struct Case {
        const Zuzuveve_RegularMissionModuleConfig* before;
        const Zuzuveve_RegularMissionModuleConfig* after;
        bool fits;
    };
    // A start is followed by a merge, a merge by a mission or an end, and a mission by a merge. A
    // composite piece needs another module of its own type next. Nothing follows an end or
    // precedes a start.
    const Case cases[] = {
        {&start, &merge, true},        {&start, &mission, false},     {&merge, &mission, true},  {&merge, &end, true},
        {&mergePiece, &merge, true},   {&mergePiece, &mission, false}, {&mission, &merge, true}, {&mission, &mission, false},
        {&missionPiece, &mission, true}, {&missionPiece, &merge, false}, {&mergePiece, &end, true}, {&end, &merge, false},
        {&merge, &start, false},
    };
    for (const Case& c : cases) {
        // Seen from either side, except where the planner's own rule is one-sided: after a merge
        // piece comes a merge, but an end takes any merge before it.
        const bool endAfterPiece = c.before == &mergePiece && c.after == &end;
        // The argument order differs: CanFollow takes the later module first, CanPrecede the
        // earlier one. For a merge piece before an end, CanFollow must say no and CanPrecede yes.
        EXPECT_EQ(ModuleConnectionChecker::CanFollow(*c.after, *c.before), c.fits && !endAfterPiece)
            << static_cast<int>(c.before->ModuleType) << " -> " << static_cast<int>(c.after->ModuleType);
        EXPECT_EQ(ModuleConnectionChecker::CanPrecede(*c.before, *c.after), c.fits)
            << static_cast<int>(c.before->ModuleType) << " -> " << static_cast<int>(c.after->ModuleType);
    }
    // By type this merge may follow the start, as the first case shows, so a refusal can come from
    // the edges alone.
    const auto rails = make(ModuleType::Merge, false, Zuzuveve_ModuleVisualType::Rails, Zuzuveve_ModuleVisualType::Rails);
    EXPECT_FALSE(ModuleConnectionChecker::CanFollow(rails, start)) << "edges must match";
    EXPECT_FALSE(ModuleConnectionChecker::CanPrecede(start, rails));
}
