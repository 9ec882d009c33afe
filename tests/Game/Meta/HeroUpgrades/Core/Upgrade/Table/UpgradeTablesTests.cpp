/*
 * Pins down how the price table and the two float tables look values up and rebuild themselves.
 * The tests write the public fields directly, or set a start value and a step and let the table
 * generate its levels, then read back by level. Levels count from one, so level n reads entry n -
 * 1, and a level outside the list falls back to the nearest end.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/FloatUpgradeTable.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/ManualFloatUpgradeTable.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/UpgradePriceTable.h"
#include "Support/EngineTest.h"

using namespace Game::Meta::HeroUpgrades;

namespace {

class UpgradeTables : public EngineTesting::EngineTest {};

TEST_F(UpgradeTables, PriceIsClampedAtBothEnds) {
    UpgradePriceTable table;
    table._levels = {10, 20, 30};
    const std::vector<std::pair<int, int>> cases = {{1, 10}, {2, 20}, {3, 30}, {0, 10}, {-5, 10}, {4, 30}, {7, 30}};
    for (auto [level, price] : cases) EXPECT_EQ(table.GetPrice(level), price) << level;
    EXPECT_EQ(UpgradePriceTable{}.GetPrice(1), 0);
}

TEST_F(UpgradeTables, TheTwoPriceEvaluationsDiffer) {
    UpgradePriceTable table;
    table._startValue = 50;
    table._levelStep = 100;
    table.EvaluatePriceTable(4);
    // The first entry is the start value and later ones are step * (level - 1), so level 4 costs
    // 100 * 3 = 300 without the 50.
    EXPECT_EQ(table._levels, (std::vector<int>{50, 100, 200, 300}));
    table.ManualCalculate();
    // Here the start value counts in each entry, 50 + 3 * 100 = 350. The call takes no count and
    // keeps the four entries built above.
    EXPECT_EQ(table._levels, (std::vector<int>{50, 150, 250, 350}));
    table.EvaluatePriceTable(0);
    EXPECT_TRUE(table._levels.empty());
}

TEST_F(UpgradeTables, PriceValidationRebuildsOnlyWhenAutomatic) {
    UpgradePriceTable table;
    table._startValue = 5;
    table._levelStep = 10;
    table._levels = {1, 2};
    table.Validate(3);
    EXPECT_EQ(table._levels, (std::vector<int>{1, 2}));
    // Until this flag is set, Validate leaves hand-written prices alone.
    table._autoValidate = true;
    table.Validate(3);
    EXPECT_EQ(table._levels, (std::vector<int>{5, 10, 20}));
}

TEST_F(UpgradeTables, FloatTableAccumulatesTheStepAndReportsLevelsPastItsEnd) {
    FloatUpgradeTable table;
    table._startValue = 1.0f;
    table._step = 0.5f;
    table.Validate(4);
    EXPECT_EQ(table._levels, (std::vector<float>{1.0f, 1.5f, 2.0f, 2.5f}));
    EXPECT_FLOAT_EQ(table.GetValue(0), 1.0f);
    EXPECT_FLOAT_EQ(table.GetValue(4), 2.5f);
    EXPECT_TRUE(log->Messages().empty());

    // Only the upper side is reported: level 0 above was clamped without a message.
    EXPECT_FLOAT_EQ(table.GetValue(5), 2.5f);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Can't get Value for level: 5, because MaxLevel is: 4"));
}

TEST_F(UpgradeTables, ManualTableReadsFromLevelOne) {
    ManualFloatUpgradeTable table;
    table._levels = {3.0f, 4.0f};
    EXPECT_FLOAT_EQ(table.GetValue(-2), 3.0f);
    EXPECT_FLOAT_EQ(table.GetValue(2), 4.0f);
    EXPECT_FLOAT_EQ(ManualFloatUpgradeTable{}.GetValue(1), 0.0f);
}

} // namespace
