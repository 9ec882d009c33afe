/*
 * Implements the level counter that upgrades share and the configurations behind it. A
 * configuration supplies the maximum level and a price or value table; an upgrade holds one, moves
 * its own level and tells its subclass through OnUpgrade.
 */
#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/CostUpgrade.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/FloatValueUpgrade.h"
#include "Game/Utils/P.h"

namespace Game::Meta::HeroUpgrades {

void UpgradeConfig::Register(Engine::TypeBuilder<UpgradeConfig> type) {
    type.Field("id", &UpgradeConfig::_id);
    type.Field("maxLevel", &UpgradeConfig::_maxLevel);
}

float FloatUpgradeConfig::GetValue(int level) const {
    // With a maximum of 5, level 0 reads as 1 and level 9 as 5. The upper bound is applied last,
    // so a maximum of 0 gives level 0, which both tables read as their first entry.
    level = std::min(std::max(level, 1), MaxLevel());
    return UseManual ? _manualFloatUpgradeTable.GetValue(level) : _floatUpgradeTable.GetValue(level);
}

void FloatUpgradeConfig::OnValidate() { _floatUpgradeTable.EvaluateTable(MaxLevel()); }

void FloatUpgradeConfig::Register(Engine::TypeBuilder<FloatUpgradeConfig> type) {
    type.Base<UpgradeConfig>();
    type.Field("UseManual", &FloatUpgradeConfig::UseManual);
    type.Field("manualFloatUpgradeTable", &FloatUpgradeConfig::_manualFloatUpgradeTable);
    type.Field("floatUpgradeTable", &FloatUpgradeConfig::_floatUpgradeTable);
}

void CostUpgradeConfig::OnValidate() { _priceTable.Validate(MaxLevel()); }

void CostUpgradeConfig::Register(Engine::TypeBuilder<CostUpgradeConfig> type) {
    type.Base<UpgradeConfig>();
    type.Field("priceTable", &CostUpgradeConfig::_priceTable);
}

Upgrade::Upgrade(std::shared_ptr<UpgradeConfig> config) : _config(std::move(config)) {
    // Id, MaxLevel and the limit check in LevelUp use the configuration without a null check, so a
    // missing one is refused here.
    if (!_config) throw Engine::NullReferenceException("config");
}

void Upgrade::LevelUp() {
    if (IsMaxLevel()) {
        P::LogError("Level is already max");
        return;
    }
    ++_level;
    OnUpgrade(_level);
}

void Upgrade::SetupLevel(int level) {
    _level = level;
    OnUpgrade(level);
}

// The base is initialised first and gets a copy of the pointer; moving it there would leave this
// class's member null.
FloatValueUpgrade::FloatValueUpgrade(std::shared_ptr<FloatUpgradeConfig> config)
    : Upgrade(config), _config(std::move(config)) {}

CostUpgrade::CostUpgrade(std::shared_ptr<CostUpgradeConfig> config) : Upgrade(config), _config(std::move(config)) {}

static const Engine::TypeRegistration<UpgradeConfig> s_upgradeConfig{"Game::Meta::HeroUpgrades::UpgradeConfig"};
static const Engine::TypeRegistration<ValueUpgradeConfig> s_valueConfig{
    "Game::Meta::HeroUpgrades::ValueUpgradeConfig"};
static const Engine::TypeRegistration<FloatUpgradeConfig> s_floatConfig{
    "Game::Meta::HeroUpgrades::FloatUpgradeConfig"};
static const Engine::TypeRegistration<CostUpgradeConfig> s_costConfig{"Game::Meta::HeroUpgrades::CostUpgradeConfig"};

} // namespace Game::Meta::HeroUpgrades
