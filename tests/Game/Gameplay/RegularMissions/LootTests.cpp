/*
 * Checks how loot is spread over a location's item lists and how those lists are then handed out.
 * The tests drive a RegularMissionLootManager directly and read the result back through
 * LootForLocation, while the helpers reduce the lists to sizes and the log to a count of errors.
 * Placement is random, so the tests whose outcome could vary set the engine's random state first.
 * Error checks read the log capture that the fixture provides.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/Gameplay/RegularMissions/Loot/RegularMissionLootConfig.h"
#include "Game/Gameplay/RegularMissions/Loot/RegularMissionLootManager.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay;
using Engine::LogLevel;

namespace {

// Compared as a whole string, so it has to match the logged error letter for letter.
const std::string FULL = "All inventories on Location is full!";

std::shared_ptr<Game::Meta::InventoryItemConfig> ItemConfig(const std::string& id) {
    auto item = std::make_shared<Game::Meta::InventoryItem>();
    item->SetId(id);
    auto config = std::make_shared<Game::Meta::InventoryItemConfig>();
    config->SetItem(item);
    return config;
}

std::vector<int> Sizes(const RegularMissionLootManager& manager) {
    std::vector<int> sizes;
    for (const auto& list : manager.LootForLocation()) sizes.push_back(static_cast<int>(list.size()));
    return sizes;
}

int Total(const RegularMissionLootManager& manager) {
    const std::vector<int> sizes = Sizes(manager);
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

int FullErrors(const Engine::LogCapture& log) {
    const auto errors = log.Messages(LogLevel::Error);
    return static_cast<int>(std::count(errors.begin(), errors.end(), FULL));
}

class LootTest : public EngineTesting::EngineTest {};

} // namespace

// An item that finds no room is still placed, but logs one error. With no containers there is one
// list of five, so 8 items give 8 - 5 = 3 errors and still a total of 8. With two containers,
// three lists hold 15, so 17 items give 2 errors.
TEST_F(LootTest, PlacementsFillListsOfFiveBeforeSpillingAndThenReportTheLocationFull) {
    struct Case {
        int containers;
        int items;
        int fullErrors;
    };
    // Lists = containers + a spare, five items each.
    for (const Case c : {Case{0, 5, 0}, Case{0, 8, 3}, Case{2, 15, 0}, Case{2, 17, 2}}) {
        for (int seed = 0; seed < 10; ++seed) {
            // Errors from the previous run would otherwise be counted in this one.
            log->Clear();
            Engine::Random::InitState(seed);
            RegularMissionLootManager manager(c.containers);
            auto coin = ItemConfig("Coin");
            manager.AddLootForLocation(Game::Meta::Loot(coin, c.items));
            ASSERT_EQ(static_cast<int>(manager.LootForLocation().size()), c.containers + 1);
            EXPECT_EQ(Total(manager), c.items);
            EXPECT_EQ(FullErrors(*log), c.fullErrors) << c.containers << " " << c.items;
            // Past capacity the surplus still lands in some list, so the size limit can be checked
            // only for runs without errors.
            if (c.fullErrors == 0) {
                for (int size : Sizes(manager)) EXPECT_LE(size, RegularMissionLootManager::MAX_ITEMS_IN_INVENTORY + 1);
            }
            for (const auto& list : manager.LootForLocation())
                for (const auto& item : list) EXPECT_EQ(item, coin->Item()) << "the prototype itself is listed";
        }
    }
}

TEST_F(LootTest, GeneralLootComesFirstAndEachRandomSeriesSpendsItsBudget) {
    auto bandage = ItemConfig("Bandage");
    auto ammo = ItemConfig("Ammo");
    auto gold = ItemConfig("Gold");
    RegularMissionLootConfig config;
    // A count of 0 places nothing, so the ammo counted below comes from the random series alone.
    config.GeneralLoot = {Game::Meta::Loot(bandage, 3), Game::Meta::Loot(ammo, 0)};
    auto cheap = std::make_shared<RegularMissionRandomLootConfig>();
    cheap->TotalLootCost = 10;
    // A budget of 10 at 3 apiece buys three ammo, 3 * 3 = 9, and the 1 left over cannot pay for a
    // fourth.
    cheap->LootCosts = {LootCost{{ammo}, 1, 3}};
    // Gold outweighs the cheap class and costs more than the budget: it ends its series whenever it
    // is drawn, so the series gives only ammo, and never more than one.
    auto dear = std::make_shared<RegularMissionRandomLootConfig>();
    dear->TotalLootCost = 5;
    dear->LootCosts = {LootCost{{gold}, 1000, 50}, LootCost{{ammo}, 1, 5}};
    config.RandomLoot = {cheap, nullptr, dear};

    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::InitState(seed);
        RegularMissionLootManager manager(4);
        // Placed before generation, so that gold surviving from the old lists would show up in the
        // counts.
        manager.AddLootForLocation(Game::Meta::Loot(gold, 2));
        manager.GenerateLootForLocation(config);
        // Reading a missing id through operator[] yields 0, so an item that was never placed
        // compares as zero.
        std::map<std::string, int> counts;
        for (const auto& list : manager.LootForLocation())
            for (const auto& item : list) counts[item->Id()] += 1;
        EXPECT_EQ(counts["Bandage"], 3) << "three separate placements";
        EXPECT_EQ(counts["Gold"], 0) << "generation starts from fresh lists";
        // Three come from the first series; the last adds one if ammo is drawn before gold, and
        // none otherwise.
        EXPECT_GE(counts["Ammo"], 3);
        EXPECT_LE(counts["Ammo"], 4);
    }
}

// A free item would never use up the budget of 10, so the series has to stop on a zero cost
// instead of drawing for ever, and it places nothing.
TEST_F(LootTest, AClassThatCostsNothingEndsItsSeriesWithAnError) {
    RegularMissionLootConfig config;
    auto series = std::make_shared<RegularMissionRandomLootConfig>();
    series->TotalLootCost = 10;
    series->LootCosts = {LootCost{{ItemConfig("Free")}, 1, 0}};
    config.RandomLoot = {series};
    RegularMissionLootManager manager(2);
    manager.GenerateLootForLocation(config);
    EXPECT_EQ(Total(manager), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Random loot class must cost more than 0 and hold items!"));
}

TEST_F(LootTest, ListsAreHandedOutInOrderAndThenFromTheFirstAgain) {
    Engine::Random::InitState(3);
    RegularMissionLootManager manager(2);
    manager.AddLootForLocation(Game::Meta::Loot(ItemConfig("Coin"), 7));
    const auto lists = manager.LootForLocation();
    // Two containers give three lists, so requests 3 and 6 both get list 0 again: two whole rounds
    // and one request more.
    for (int request = 0; request < 7; ++request)
        EXPECT_EQ(manager.GetNextInventoryLoot(), lists[static_cast<std::size_t>(request % 3)]) << request;
}
