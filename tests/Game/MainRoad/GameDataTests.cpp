/*
 * Checks the shipped data files against each other and against the code that loads them. One test
 * loads the typed assets and the scenes and watches the log, another walks the raw JSON to confirm
 * that scene names and localisation keys exist, and the last plans a regular mission with several
 * random seeds. The fixture supplies the asset database, the project settings and the log; the raw
 * walk goes through Files and VisitTexts instead of typed loading. Minimum counts at the end of
 * the loops keep a test from passing because it found nothing to check.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/Json.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationSetter.h"
#include "GameSourceDir.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(GAME_SOURCE_DIR) / "assets";

// Every data file the game ships, as the game reads it: the project settings first, then any
// typed asset by its path, and the scenes of the build list.
class GameDataTest : public EngineTesting::EngineTest {
protected:
    // The main database is set before the project settings are read, and all of them are read
    // before a test loads an asset or a scene.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(data.Path().string());
        Engine::AssetDatabase::SetMain(database);
        Engine::Physics::LayerSettings::Load(*database);
        Engine::Nav::NavMesh::LoadAreaSettings(*database);
        Engine::Rendering::QualitySettings::Load(*database);
    }

    // Waits for file work before the engine goes down, and resets the database and file system
    // last, so the next test starts without this one's paths.
    void TearDown() override {
        Engine::FileSystem::WaitForPendingOperations();
        EngineTest::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::FileSystem::Reset();
    }

    // Relative path -> parsed file, for every JSON file under assets/.
    static std::map<std::string, Engine::Json> Files() {
        // Malformed JSON makes the parser throw, which fails the calling test. generic_string
        // gives forward slashes on every platform, so fixed keys such as
        // "Localization/Localization.json" match everywhere.
        std::map<std::string, Engine::Json> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ASSETS))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files[std::filesystem::relative(entry.path(), ASSETS).generic_string()] = Engine::Json::parse(std::ifstream(entry.path()));
        return files;
    }

    // Looks at the entries the log holds at this moment, so a caller that wants to judge one step
    // alone clears the log before it.
    void ExpectNoWarningOrError() const {
        for (const auto& entry : log->Entries())
            EXPECT_TRUE(entry.level != Engine::LogLevel::Warning && entry.level != Engine::LogLevel::Error) << entry.message;
    }

    TestSupport::TempFolder data;
    std::shared_ptr<Engine::AssetDatabase> database =
        std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(ASSETS.string()));
};

// Calls visit(field name, text) for every text value below json, with the name of the field
// that holds it (or of the field holding the list it is in).
template <class Visit>
void VisitTexts(const Engine::Json& json, const std::string& field, const Visit& visit) {
    // List items inherit the name of the field holding the list: {"Title": ["A", "B"]} visits
    // ("Title", "A") and ("Title", "B"). Objects inside a list go back to their own field names.
    // Numbers, booleans and nulls are passed over.
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) VisitTexts(it.value(), it.key(), visit);
    } else if (json.is_array()) {
        for (const auto& item : json) VisitTexts(item, field, visit);
    } else if (json.is_string()) {
        visit(field, json.get<std::string>());
    }
}

// The fields whose texts are keys of the localisation table.
bool IsLocalizationKeyField(const std::string& field) {
    // These names must match whole, whereas "LocalizationKey" may stand anywhere in a name.
    // "DialogLocalizationKey" counts, "SubTitle" does not. A new key field that fits neither rule
    // has to be added here to be checked.
    static const std::set<std::string> named = {"LocationName", "LocationDescription", "DurationText", "Title"};
    return field.find("LocalizationKey") != std::string::npos || named.count(field) > 0;
}

} // namespace

TEST_F(GameDataTest, EveryTypedAssetAndEverySceneWithAFileLoadsWithoutAWarningOrAnError) {
    int typed = 0;
    for (const auto& [path, json] : Files()) {
        // Only objects with a "$type" field can be loaded without naming their class; other JSON
        // files are left out.
        if (!json.is_object() || !json.contains("$type")) continue;
        SCOPED_TRACE(path);
        EXPECT_NE(database->Load(path), nullptr);
        ++typed;
    }
    EXPECT_GT(typed, 50);
    ExpectNoWarningOrError();

    const auto buildList = Engine::BuildList::Load(*database);
    ASSERT_TRUE(buildList);
    buildList->Install(database);
    int scenes = 0;
    for (std::size_t index = 0; index < buildList->Entries().size(); ++index) {
        const auto& entry = buildList->Entries()[index];
        // Entries without a file cannot be loaded here. The loop keeps the list's own index
        // because LoadScene is called with it.
        if (entry.file.empty()) continue;
        SCOPED_TRACE(entry.name);
        // Cleared for each scene, so a message is reported under the scene that caused it.
        log->Clear();
        EXPECT_TRUE(Engine::SceneManager::LoadScene(static_cast<int>(index)));
        ExpectNoWarningOrError();
        ++scenes;
    }
    EXPECT_GE(scenes, 2) << "the boot scene and the main menu";
}

TEST_F(GameDataTest, EverySceneNameAndLocalisationKeyTheDataNamesExists) {
    const auto files = Files();
    const auto buildList = Engine::BuildList::Load(*database);
    ASSERT_TRUE(buildList);
    std::set<std::string> sceneNames;
    for (const auto& entry : buildList->Entries()) sceneNames.insert(entry.name);
    const Engine::Json& table = files.at("Localization/Localization.json");
    // With no languages listed, the inner loop below would check nothing and the test would still
    // pass.
    ASSERT_FALSE(table["Languages"].empty());

    int keys = 0, names = 0;
    for (const auto& [path, json] : files) {
        if (path == "Localization/Localization.json") continue;
        // path is a structured binding, so it is captured through a named reference instead of the
        // plain default capture.
        VisitTexts(json, "", [&, &path = path](const std::string& field, const std::string& text) {
            // An empty field names nothing, so it is neither checked nor counted.
            if (text.empty()) return;
            if (field == "m_SceneName" || field == "SceneName") {
                ++names;
                EXPECT_TRUE(sceneNames.count(text)) << path << ": scene '" << text << "' is not in the build list";
            } else if (IsLocalizationKeyField(field)) {
                ++keys;
                const bool present = table["Texts"].contains(text);
                EXPECT_TRUE(present) << path << ": " << field << " '" << text << "' is not in the localisation table";
                // Stops before the entry is indexed, since the table is constant and a missing key
                // cannot be looked up in it. For a present key, a language that is absent and one
                // with an empty text both fail the next check.
                if (!present) return;
                for (const auto& language : table["Languages"])
                    EXPECT_FALSE(table["Texts"][text].value(language.get<std::string>(), "").empty())
                        << path << ": '" << text << "' has no " << language.get<std::string>() << " text";
            }
        });
    }
    EXPECT_GT(keys, 20);
    EXPECT_GT(names, 3);
}

TEST_F(GameDataTest, TheShippedRegularMissionPlansFromItsStartToItsEndThroughModulesWhoseScenesAreListed) {
    using namespace Game::Gameplay;
    const auto location = database->Load<RegularMissionLocationConfig>("Configs/RegularMissions/Yard/YardLocation.json");
    ASSERT_NE(location, nullptr);
    // An empty result means that the planner misses no module for the configured count.
    EXPECT_EQ(RegularMissionLocationSetter(location, location->MissionModulesCount).FindMissingModules(), "");
    const auto buildList = Engine::BuildList::Load(*database);
    ASSERT_TRUE(buildList);
    // Holds only scenes that have a file, so a module whose scene is merely listed by name fails
    // the check below.
    std::set<std::string> scenesWithFiles;
    for (const auto& entry : buildList->Entries())
        if (!entry.file.empty()) scenesWithFiles.insert(entry.name);
    for (int seed = 0; seed < 5; ++seed) {
        // Seeded before the planner is built, so each of the five plans can be repeated from the
        // seed printed on failure.
        Engine::Random::InitState(seed);
        RegularMissionLocationSetter planner(location, location->MissionModulesCount);
        planner.GenerateLocation();
        std::vector<ModuleType> types;
        for (const auto& module : planner.GeneratedModules) {
            types.push_back(module->ModuleType);
            EXPECT_TRUE(scenesWithFiles.count(module->SceneField.SceneName())) << module->SceneField.SceneName();
        }
        // The seed may change which modules are picked, but the sequence of their types has to
        // stay the same for all five.
        EXPECT_EQ(types, (std::vector<ModuleType>{ModuleType::Start, ModuleType::Merge, ModuleType::Mission, ModuleType::Merge,
                                                  ModuleType::End}))
            << seed;
        EXPECT_GT(planner.InventoriesCount, 0);
    }
    ExpectNoWarningOrError();
}
