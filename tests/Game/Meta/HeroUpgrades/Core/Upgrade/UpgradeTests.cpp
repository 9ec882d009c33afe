/*
 * Exercises levelling, value lookup and pricing through small concrete upgrades, each created by
 * its own config. The config holds the maximum level and the tables, while the upgrade holds the
 * current level and announces changes through OnUpgrade. Reads go from the upgrade through the
 * config to whichever table is selected.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Meta/HeroUpgrades/Core/Upgrade/CostUpgrade.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/FloatValueUpgrade.h"
#include "Support/EngineTest.h"

using namespace Game::Meta::HeroUpgrades;

namespace {

// Keeps the levels passed to OnUpgrade in order, and checks that Level() already returns the new
// level when the hook runs.
class RecordingUpgrade : public FloatValueUpgrade {
public:
    using FloatValueUpgrade::FloatValueUpgrade;
    std::vector<int> calls;

protected:
    void OnUpgrade(int newLevel) override {
        EXPECT_EQ(Level(), newLevel);
        calls.push_back(newLevel);
    }
};

class TestFloatConfig : public FloatUpgradeConfig {
public:
    std::shared_ptr<Upgrade> InstantiateUpgrade() override {
        return std::make_shared<RecordingUpgrade>(SharedAs<FloatUpgradeConfig>());
    }
};

class TestCostUpgrade : public CostUpgrade {
public:
    using CostUpgrade::CostUpgrade;

protected:
    void OnUpgrade(int) override {}
};

class TestCostConfig : public CostUpgradeConfig {
public:
    std::shared_ptr<Upgrade> InstantiateUpgrade() override {
        return std::make_shared<TestCostUpgrade>(SharedAs<CostUpgradeConfig>());
    }
};

// Start 10 and step 5 give 10, 15, 20 for three levels. OnValidate has to come last because it
// builds the table from the values set before it.
std::shared_ptr<TestFloatConfig> FloatConfig(int maxLevel) {
    auto config = std::make_shared<TestFloatConfig>();
    config->SetMaxLevel(maxLevel);
    config->Table()._startValue = 10.0f;
    config->Table()._step = 5.0f;
    config->OnValidate();
    return config;
}

class Upgrades : public EngineTesting::EngineTest {};

TEST_F(Upgrades, LevelUpStopsAtTheMaximumWithOneError) {
    auto config = FloatConfig(3);
    config->SetId("speed");
    auto upgrade = std::dynamic_pointer_cast<RecordingUpgrade>(config->InstantiateUpgrade());
    EXPECT_EQ(upgrade->Level(), 1);
    EXPECT_EQ(upgrade->Id(), "speed");
    EXPECT_TRUE(upgrade->calls.empty());

    upgrade->LevelUp();
    upgrade->LevelUp();
    EXPECT_TRUE(upgrade->IsMaxLevel());
    // The third call is refused: the level stays at 3, the hook does not run and one error is
    // logged.
    upgrade->LevelUp();
    EXPECT_EQ(upgrade->Level(), 3);
    EXPECT_EQ(upgrade->calls, (std::vector<int>{2, 3}));
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), (std::vector<std::string>{"Level is already max"}));
}

TEST_F(Upgrades, MaxLevelOneIsMaxAtOnce) {
    // The test's only pointer to the config ends with this statement, so the upgrade must hold on
    // to what IsMaxLevel needs.
    auto upgrade = FloatConfig(1)->InstantiateUpgrade();
    EXPECT_TRUE(upgrade->IsMaxLevel());
}

TEST_F(Upgrades, SetupLevelStoresAnyLevelAndValuesClampToTheTable) {
    auto config = FloatConfig(5);
    auto upgrade = std::dynamic_pointer_cast<RecordingUpgrade>(config->InstantiateUpgrade());
    // Level 7 is stored although the maximum is 5, and the hook runs as it does for LevelUp.
    upgrade->SetupLevel(7);
    EXPECT_EQ(upgrade->Level(), 7);
    EXPECT_EQ(upgrade->calls, (std::vector<int>{7}));
    EXPECT_FLOAT_EQ(upgrade->GetValue(7), 30.0f);
    EXPECT_FLOAT_EQ(upgrade->GetValue(0), 10.0f);
    EXPECT_FLOAT_EQ(upgrade->GetValue(-3), 10.0f);
    EXPECT_FLOAT_EQ(config->StartValue(), 10.0f);
    // The float table logs an error when asked for a level past its end, so an empty log shows
    // that 7 was clamped to 5 before the lookup.
    EXPECT_TRUE(log->Messages().empty());
}

TEST_F(Upgrades, UseManualSwitchesTheTableRead) {
    auto config = FloatConfig(3);
    config->ManualTable()._levels = {1.0f, 2.0f, 4.0f};
    EXPECT_FLOAT_EQ(config->GetValue(3), 20.0f);
    config->UseManual = true;
    EXPECT_FLOAT_EQ(config->GetValue(3), 4.0f);
    // Validation rebuilds the evaluated table whichever one is read.
    config->Table()._startValue = 0.0f;
    config->OnValidate();
    EXPECT_FLOAT_EQ(config->GetValue(3), 4.0f);
    config->UseManual = false;
    // The rebuild with start 0 gave 0, 5, 10, so level 3 now reads 10 instead of the earlier 20.
    EXPECT_FLOAT_EQ(config->GetValue(3), 10.0f);
}

TEST_F(Upgrades, NextPriceIsTheEntryOfTheNextLevel) {
    auto config = std::make_shared<TestCostConfig>();
    config->SetMaxLevel(5);
    // Fewer prices than levels, so the price list runs out before the maximum level is reached.
    config->PriceTable()._levels = {10, 20, 30};
    auto upgrade = config->InstantiateUpgrade();
    auto cost = std::dynamic_pointer_cast<CostUpgrade>(upgrade);
    EXPECT_EQ(cost->NextPrice(), 20);
    upgrade->LevelUp();
    EXPECT_EQ(cost->NextPrice(), 30);
    upgrade->LevelUp();
    // At level 3 the next level is 4, past the three entries, so the last price is repeated.
    EXPECT_EQ(cost->NextPrice(), 30);
    upgrade->SetupLevel(9);
    EXPECT_EQ(cost->NextPrice(), 30);
}

} // namespace
