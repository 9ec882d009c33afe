/*
 * Tests the planner that chains mission modules from a start to an end, and the check that finds
 * gaps in a location's configuration. Modules are described as short specs, written out as JSON
 * assets and loaded back, so the planner works on configs that came through the asset database. A
 * module may follow another when its left edge equals the other's right edge. Because the planner
 * draws at random, tests with several candidates run over many seeds, and each seed is set before
 * the planner is built. The rest use pools with so few candidates that the result is forced.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Math/Random.h"
#include <fmt/format.h>
#include "Game/Gameplay/RegularMissions/RegularMissionLocationSetter.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay;

namespace {

// Filled by position in the tests, so the order of the fields matters: in {"end", END, ROAD, ROAD,
// false, 5, 0, -3, 0} the 5 is the length, 0 the end height, -3 the bottom and the last 0 the
// inventories.
struct ModuleSpec {
    const char* name;
    int type;
    int left, right;
    bool composite = false;
    float length = 10, endHeight = 0, bottom = 0;
    int inventories = 1;
};

// A location whose modules are asset files of their own, named as the specs say.
class LocationPlannerTest : public EngineTesting::EngineTest {
protected:
    // Writes one asset file per spec and a location that refers to them in the order of the specs,
    // then loads the location.
    std::shared_ptr<RegularMissionLocationConfig> Location(const std::vector<ModuleSpec>& specs, int missions) {
        std::string modules;
        for (const ModuleSpec& m : specs) {
            const std::string path = std::string("Configs/Modules/") + m.name + ".json";
            // fmt prints a bool as true or false, which is also how JSON spells it, so the
            // composite flag needs no conversion.
            files->Set(path, fmt::format(R"({{"$type": "Game::Gameplay::Zuzuveve_RegularMissionModuleConfig", "ModuleType": {0},
                "ModuleVisualType": {1}, "NextModuleVisualType": {2}, "IsCompositeModule": {3}, "Length": {4},
                "EndHeight": {5}, "Bottom": {6}, "InventoriesCount": {7}, "SceneField": {{"m_SceneName": "{8}"}}}})",
                                         m.type, m.left, m.right, m.composite, m.length, m.endHeight, m.bottom,
                                         m.inventories, m.name));
            modules += (modules.empty() ? "" : ", ") + fmt::format(R"({{"$asset": "{0}"}})", path);
        }
        files->Set("Configs/Location.json", fmt::format(R"({{"$type": "Game::Gameplay::RegularMissionLocationConfig",
            "MissionModulesCount": {0}, "Modules": [{1}]}})", missions, modules));
        // Every call reuses the location's path, and often those of modules too. Clearing the
        // database makes the load read the new texts and not return assets left from an earlier
        // call in the same test.
        assets.Clear();
        return assets.Load<RegularMissionLocationConfig>("Configs/Location.json");
    }

    static std::vector<std::string> Names(const RegularMissionLocationSetter& planner) {
        std::vector<std::string> names;
        for (const auto& m : planner.GeneratedModules) names.push_back(m->Name());
        return names;
    }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Initialised from files, so it has to be declared after it.
    Engine::AssetDatabase assets{files};
};

// The numbers are written into the JSON as ModuleType and compared with the cast enum values, so
// they must match that enum.
constexpr int START = 0, MISSION = 1, MERGE = 2, END = 3;
// Two edge looks are enough to build a chain that fits or one that has a gap.
constexpr int ROAD = 1, RAILS = 2;

} // namespace

// Two missions need three merges around them, and the location has exactly two and three, so every
// module is used once and a single repeat would make the set of names smaller than the list.
TEST_F(LocationPlannerTest, AChainRunsFromStartThroughItsMissionsToAnEndWithoutRepeatsAndWithItsTotals) {
    auto location = Location({{"start", START, ROAD, ROAD, false, 5, 2, 0, 0},
                              {"mergeA", MERGE, ROAD, ROAD}, {"mergeB", MERGE, ROAD, ROAD}, {"mergeC", MERGE, ROAD, ROAD},
                              {"missionA", MISSION, ROAD, ROAD}, {"missionB", MISSION, ROAD, ROAD},
                              {"end", END, ROAD, ROAD, false, 5, 0, -3, 0}},
                             2);
    ASSERT_TRUE(location);
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::InitState(seed);
        RegularMissionLocationSetter planner(location, location->MissionModulesCount);
        planner.GenerateLocation();
        std::vector<int> types;
        for (const auto& m : planner.GeneratedModules) types.push_back(static_cast<int>(m->ModuleType));
        ASSERT_EQ(types, (std::vector<int>{START, MERGE, MISSION, MERGE, MISSION, MERGE, END})) << seed;
        const std::vector<std::string> names = Names(planner);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no repeats";
        // Start and end are 5 long and the five modules between them 10 each: 60 in all. Those
        // five also hold one inventory each, while start and end have none.
        EXPECT_FLOAT_EQ(planner.LocationLength, 5 + 5 * 10 + 5);
        EXPECT_EQ(planner.InventoriesCount, 5);
        // The start ends at height 2 and the later modules add nothing, so the end's entrance is
        // at 2 and its bottom at 2 - 3 = -1, below the start's bottom of 0.
        EXPECT_FLOAT_EQ(planner.BottomOfLocation, -1.0f) << "the end lies 2 up and reaches 3 below its entrance";
    }
    EXPECT_TRUE(log->Contains("Location visual types:\n -Merge 1\n -Mission 1\n -End 1"));
}

// A composite module must be followed by another of its own type, so a chain may run start, merge,
// missionPiece, mission, merge, end. That counts as one mission, because the piece is not a whole
// one.
TEST_F(LocationPlannerTest, CompositePiecesAreFollowedByTheirKindAndOnlyWholeMissionsCount) {
    auto location = Location({{"start", START, ROAD, ROAD}, {"merge", MERGE, ROAD, ROAD},
                              {"mergePiece", MERGE, ROAD, ROAD, true},
                              {"missionPiece", MISSION, ROAD, ROAD, true}, {"mission", MISSION, ROAD, ROAD},
                              {"end", END, ROAD, ROAD}},
                             1);
    std::set<std::string> seen;
    for (int seed = 0; seed < 40; ++seed) {
        Engine::Random::InitState(seed);
        RegularMissionLocationSetter planner(location, 1);
        planner.GenerateLocation();
        const auto& chain = planner.GeneratedModules;
        ASSERT_EQ(chain.back()->ModuleType, ModuleType::End) << seed;
        int whole = 0;
        // Compares i + 1 with the size so that every module looked at has a follower; the last is
        // the end, checked above.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            if (chain[i]->IsCompositeModule) {
                EXPECT_EQ(chain[i + 1]->ModuleType, chain[i]->ModuleType) << seed;
            }
            if (chain[i]->ModuleType == ModuleType::Mission && !chain[i]->IsCompositeModule) ++whole;
        }
        EXPECT_EQ(whole, 1) << seed;
        for (const auto& m : chain) seen.insert(m->Name());
    }
    // Without this the test could pass on seeds that never drew a piece, and the rule above would
    // not have been tried.
    EXPECT_TRUE(seen.count("missionPiece") && seen.count("mergePiece")) << "both paths are taken over the seeds";
    EXPECT_FLOAT_EQ(RegularMissionLocationSetter({}).BottomOfLocation, 0.0f);
}

// The merge ends in RAILS, while the one mission starts with ROAD. The log lists the looks the
// pool does have, here 1, before the exception.
TEST_F(LocationPlannerTest, ALookThatNoFollowerHasLogsThePoolsKeysAndFails) {
    auto location = Location({{"start", START, ROAD, ROAD}, {"merge", MERGE, ROAD, RAILS},
                              {"mission", MISSION, ROAD, ROAD}, {"end", END, ROAD, ROAD}},
                             1);
    RegularMissionLocationSetter planner(location, 1);
    EXPECT_THROW(planner.GenerateLocation(), Engine::KeyNotFoundException);
    EXPECT_TRUE(log->Contains("1  "));
    // Modules chosen before the failure stay in the list, which shows how far the plan got.
    EXPECT_EQ(Names(planner), (std::vector<std::string>{"start", "merge"}));
}

// With a mission count of -1 the chain never gets to its end, so the step limit has to stop it:
// the start plus 100 steps gives 101 modules.
TEST_F(LocationPlannerTest, AChainThatNeverEndsStopsAfterAHundredStepsAndAOnlyModuleRepeats) {
    auto location = Location({{"start", START, ROAD, ROAD}, {"merge", MERGE, ROAD, ROAD},
                              {"mission", MISSION, ROAD, ROAD}, {"end", END, ROAD, ROAD}},
                             -1);
    RegularMissionLocationSetter planner(location, -1);
    planner.GenerateLocation();
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Generation of regular mission is StackOverflow!"));
    EXPECT_EQ(planner.GeneratedModules.size(), 101u);
    EXPECT_NE(planner.GeneratedModules.back()->ModuleType, ModuleType::End);
    // Merges stand at the odd places, and with one merge in the pool the planner has to reuse it
    // and not fail.
    EXPECT_EQ(planner.GeneratedModules[1]->Name(), planner.GeneratedModules[3]->Name());
}

TEST_F(LocationPlannerTest, AFixedChainTakesItsModulesWithTheirTotalsAndTheSummaryNamesTheBottomStartHeight) {
    auto location = Location({{"start", START, ROAD, ROAD, false, 4, -1, 0, 2}, {"merge", MERGE, ROAD, ROAD, false, 6, 0, -2, 1},
                              {"end", END, ROAD, ROAD, false, 3, 0, 0, 0}},
                             0);
    // A setter given the modules themselves has its totals at once, without GenerateLocation. The
    // start ends at -1 and the merge reaches 2 below that, so the bottom is -3; the lengths add up
    // to 4 + 6 + 3 = 13 and the inventories to 2 + 1 + 0 = 3.
    RegularMissionLocationSetter fixed(location->Modules);
    EXPECT_FLOAT_EQ(fixed.BottomOfLocation, -3.0f);
    EXPECT_FLOAT_EQ(fixed.LocationLength, 13.0f);
    EXPECT_EQ(fixed.InventoriesCount, 3);

    // With no missions and one module of each type the draw has no choice, so the planned chain
    // equals the fixed one and the summary shows the same totals.
    RegularMissionLocationSetter planner(location, 0);
    planner.GenerateLocation();
    EXPECT_EQ(Names(planner), (std::vector<std::string>{"start", "merge", "end"}));
    EXPECT_TRUE(log->Contains("Location info:\n-StartHeight = -3\n-LocationLength = 13\n-InventoriesCount = 3\n\nModules:\nstart\nmerge\nend"));
}

TEST_F(LocationPlannerTest, TheConfigurationCheckNamesAModuleThatAnyDrawCouldMiss) {
    // An empty missing text means that the configuration passes; otherwise it is the exact message
    // expected.
    struct Case {
        const char* what;
        std::vector<ModuleSpec> modules;
        int missions;
        std::string missing;
    };
    // Apart from the missing start, a failing case has a module whose right edge, 2, no module of
    // the type due next has on its left. In "piece to its kind" the type due is Mission again,
    // because the piece is composite, and the piece itself starts with 1.
    const std::vector<Case> cases = {
        {"complete", {{"start", START, ROAD, ROAD}, {"merge", MERGE, ROAD, ROAD}, {"mission", MISSION, ROAD, ROAD}, {"end", END, ROAD, ROAD}}, 2, ""},
        {"no start", {{"merge", MERGE, ROAD, ROAD}, {"end", END, ROAD, ROAD}}, 0, "The location has no Start module"},
        {"start to merge", {{"start", START, ROAD, RAILS}, {"merge", MERGE, ROAD, ROAD}, {"end", END, ROAD, ROAD}}, 0,
         "The location has no Merge module whose left edge is 2, to follow 'start'"},
        {"piece to its kind",
         {{"start", START, ROAD, ROAD}, {"merge", MERGE, ROAD, ROAD}, {"piece", MISSION, ROAD, RAILS, true}, {"end", END, ROAD, ROAD}}, 1,
         "The location has no Mission module whose left edge is 2, to follow 'piece'"},
        // Only one of two starts leads to the gap: a draw may take either.
        {"second start",
         {{"start", START, ROAD, ROAD}, {"start2", START, ROAD, RAILS}, {"merge", MERGE, ROAD, ROAD}, {"end", END, ROAD, ROAD}}, 0,
         "The location has no Merge module whose left edge is 2, to follow 'start2'"},
        // The merge after the mission leads to the end, the one before it to a mission.
        {"end after the missions",
         {{"start", START, ROAD, ROAD}, {"merge", MERGE, ROAD, ROAD}, {"mission", MISSION, ROAD, RAILS}, {"merge2", MERGE, RAILS, RAILS},
          {"end", END, ROAD, ROAD}}, 1,
         "The location has no End module whose left edge is 2, to follow 'merge2'"},
        // A chain that never ends needs no end (the step limit stops it).
        {"never ends", {{"start", START, ROAD, ROAD}, {"merge", MERGE, ROAD, ROAD}, {"mission", MISSION, ROAD, ROAD}}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto location = Location(c.modules, c.missions);
        RegularMissionLocationSetter planner(location, c.missions);
        EXPECT_EQ(planner.FindMissingModules(), c.missing);
        // A configuration with a gap may throw when planned, so planning is tried just on those
        // that pass.
        if (!c.missing.empty()) continue;
        // What the check passes plans without a failure, sorting once.
        log->Clear();
        // Each planner runs the check first and then plans, which is the order that could sort the
        // modules twice.
        for (int seed = 0; seed < 10; ++seed) {
            Engine::Random::InitState(seed);
            RegularMissionLocationSetter again(location, c.missions);
            EXPECT_EQ(again.FindMissingModules(), "");
            EXPECT_NO_THROW(again.GenerateLocation());
        }
        // The log was cleared before the loop, so the first two messages come from the first
        // planner. The summary of looks belongs to the sorting; a second one right after it would
        // mean that GenerateLocation sorted again after the check.
        EXPECT_EQ(log->Messages(Engine::LogLevel::Info)[0].rfind("Location visual types:", 0), 0u);
        EXPECT_EQ(log->Messages(Engine::LogLevel::Info)[1].rfind("Location visual types:", 0), std::string::npos);
    }
    // A missing configuration is reported as text like any other gap, so the check can be called
    // before anything is known about the location.
    EXPECT_EQ(RegularMissionLocationSetter(nullptr, 1).FindMissingModules(), "The regular mission has no location configuration");
}
