/*
 * Builds a hero's copy of a gun detail from its configuration and moves that copy through its
 * levels. CreateDetail makes one upgrade per stat config, and the upgrade and the detail share one
 * stat object. SetLevel and LevelUp hand a new level to the upgrades through SetupLevel, and
 * OnUpgrade writes a level's table value into the shared stat, so readers of DetailStats see it.
 */
#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

std::shared_ptr<EntityStat> DetailUpgradeConfig::CreateStat() const { return std::make_shared<EntityStat>(ValueId, StatActionType); }

std::shared_ptr<DetailUpgrade> DetailUpgradeConfig::CreateUpgrade() { return std::make_shared<DetailUpgrade>(SharedAs<DetailUpgradeConfig>()); }

std::shared_ptr<HeroUpgrades::Upgrade> DetailUpgradeConfig::InstantiateUpgrade() { return CreateUpgrade(); }

// The stat takes the start value here, so it is readable before any level is set. The move comes
// last because the lines above it still read config.
DetailUpgrade::DetailUpgrade(std::shared_ptr<DetailUpgradeConfig> config) : Upgrade(config) {
    _entityStat = config->CreateStat();
    _entityStat->Variable->SetValue(config->StartValue());
    _detailUpgradeConfig = std::move(config);
}

void DetailUpgrade::OnUpgrade(int newLevel) { _entityStat->Variable->SetValue(_detailUpgradeConfig->GetValue(newLevel)); }

void DetailData::SetLevel(int level) {
    Level->SetValue(level);
    for (const auto& upgrade : DetailUpgrades)
        if (upgrade) upgrade->SetupLevel(Level->Value());
}

void DetailData::LevelUp() {
    Level->SetValue(Level->Value() + 1);
    // Passes the new level on to the upgrades; the line above changes only the number.
    SetLevel(Level->Value());
    P::Log(fmt::format("Detail {0}. Level up. Level = {1}", Id, Level->Value()));
}

std::shared_ptr<DetailData> DetailConfig::CreateDetail() const {
    auto detail = std::make_shared<DetailData>();
    detail->Id = Id;
    detail->Level = std::make_shared<Corvel::Elements::ReactiveVariable<int>>(0);
    detail->DetailType = DetailType;
    detail->GunType = GunType;
    detail->Rare = Rare;
    detail->MaxLevel = MaxLevel();
    // A Common detail's first upgrade therefore uses table entry 1, not entry 0. No SetupLevel
    // runs here, so the stats keep their start values.
    if (Rare == ItemRarity::Common) detail->Level->SetValue(1);
    for (const auto& config : DetailUpgradeConfigs) {
        if (!config) continue;
        auto upgrade = config->CreateUpgrade();
        // Taken before the move below empties upgrade. Both lists grow together, so an index means
        // the same stat in each.
        detail->DetailStats.push_back(upgrade->EntityStat());
        detail->DetailUpgrades.push_back(std::move(upgrade));
    }
    return detail;
}

void DetailUpgradeCondition::Register(Engine::TypeBuilder<DetailUpgradeCondition> type) { type.Field("Loot", &DetailUpgradeCondition::Loot); }

static const Engine::TypeRegistration<DetailUpgradeConfig> s_upgrade{"Game::Meta::DetailUpgradeConfig"};
static const Engine::TypeRegistration<DetailUpgradeCondition> s_condition{"Game::Meta::DetailUpgradeCondition"};
static const Engine::TypeRegistration<DetailUpgradeLevelCondition> s_levelCondition{"Game::Meta::DetailUpgradeLevelCondition"};
static const Engine::TypeRegistration<DetailUpgradeTable> s_table{"Game::Meta::DetailUpgradeTable"};
static const Engine::TypeRegistration<DetailConfig> s_config{"Game::Meta::DetailConfig"};

} // namespace Game::Meta
