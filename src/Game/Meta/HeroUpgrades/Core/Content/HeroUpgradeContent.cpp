/*
 * Turns upgrade configurations into upgrade objects and level changes into effects. A stat upgrade
 * writes the configured value for its level into a reactive float that Construct has joined to the
 * hero's stat. The level and rank upgrades instead report the new level to the scene's
 * HeroUpgradesController, which re-levels the stat upgrades in turn. The registrations at the end
 * make the configuration types available to data by name.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Content/ConfigsService/HeroUpgradeConfigService.h"
#include "Game/Meta/HeroUpgrades/Content/Heroes/Common/HeroUpgradesList.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Common/HeroUpgrade.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Level/HeroLevelUpgrade.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Rank/HeroRankUpgrade.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Utils/P.h"

namespace Game::Meta::HeroUpgrades {

namespace {

// The scene's controller, which the level and rank hooks report to.
std::shared_ptr<HeroUpgradesController> CurrentController() {
    // Looked up on each call and not kept, so a hook reaches the controller of the current
    // context. Callers test the result: without a controller the level change goes no further than
    // the upgrade itself.
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    std::shared_ptr<HeroUpgradesController> controller;
    Corvel::Contexts::HeroesContextAPI::TryGetHeroUpgradesController(*context, controller);
    return controller;
}

} // namespace

void HeroUpgradeConfig::Register(Engine::TypeBuilder<HeroUpgradeConfig> type) {
    type.Base<FloatUpgradeConfig>();
    type.Field("HeroUpgradeId", &HeroUpgradeConfig::_heroUpgradeId);
    type.Field("UpgradeStatActionType", &HeroUpgradeConfig::_upgradeStatActionType);
    type.Field("HeroUpgradeLocalizationKey", &HeroUpgradeConfig::_heroUpgradeLocalizationKey);
}

// The upgrade shares ownership of this configuration and reads it on each level change, so no
// values are copied at creation.
std::shared_ptr<HeroUpgrade> HeroUpgradeConfig::CreateUpgrade() {
    return std::make_shared<HeroUpgrade>(SharedAs<HeroUpgradeConfig>());
}

std::shared_ptr<Upgrade> HeroUpgradeConfig::InstantiateUpgrade() { return CreateUpgrade(); }

// The base is initialised before the members, so config is copied for it first and moved from only
// afterwards.
HeroUpgrade::HeroUpgrade(std::shared_ptr<HeroUpgradeConfig> config)
    : FloatValueUpgrade(config), _config(std::move(config)) {}

bool HeroUpgrade::Construct(Gameplay::HeroData& heroData) {
    auto stat = heroData.CommonStats->GetStat(_config->GetHeroUpgradeId());
    if (!stat) return false;
    // Reached only when the lookup succeeded; a failed Construct leaves the upgrade without
    // touching the stat.
    _stat = std::move(stat);
    // Bound again (a second game start) it stays one member.
    if (!_stat->Stat()->Contains(_upgradeValue, _config->UpgradeStatActionType()))
        _stat->Stat()->Append(_upgradeValue, _config->UpgradeStatActionType());
    // The float is already a member of the stat, so this write reaches the stat as well. The level
    // from the record comes later, from HeroUpgradesController::OnStartGame.
    OnUpgrade(1);
    return true;
}

// Replaces the value and does not add to it: a Sum upgrade configured as 10 at level 1 and 15 at
// level 2 gives the stat 15 at level 2, not 25.
void HeroUpgrade::OnUpgrade(int newLevel) { _upgradeValue->SetValue(_config->GetValue(newLevel)); }

// config must not be null, and it is copied into the base and the member because the last
// initialiser still reads it for the level-1 value.
HeroHitPointsMultipleUpgrade::HeroHitPointsMultipleUpgrade(std::shared_ptr<HeroHitPointsMultipleUpgradeConfig> config)
    : HeroUpgrade(config), _config(config),
      _hitPointsUpgrade(std::make_shared<Corvel::Elements::ReactiveVariable<float>>(config->GetValue(1))) {}

HeroHitPointsStatCostUpgrade::HeroHitPointsStatCostUpgrade(std::shared_ptr<HeroHitPointsStatCostUpgradeConfig> config)
    : HeroUpgrade(config), _config(config),
      _hitPointsUpgrade(std::make_shared<Corvel::Elements::ReactiveVariable<float>>(config->GetValue(1))) {}

std::shared_ptr<HeroLevelUpgrade> HeroLevelUpgradeConfig::CreateUpgrade() {
    return std::make_shared<HeroLevelUpgrade>(SharedAs<HeroLevelUpgradeConfig>());
}

std::shared_ptr<Upgrade> HeroLevelUpgradeConfig::InstantiateUpgrade() { return CreateUpgrade(); }

// Needs the id from Construct, by which the controller finds the record. SetHeroLevel then writes
// the level there and re-levels the stat upgrades.
void HeroLevelUpgrade::OnUpgrade(int newLevel) {
    if (auto controller = CurrentController()) controller->SetHeroLevel(_heroId, newLevel);
}

std::shared_ptr<HeroRankUpgrade> HeroRankUpgradeConfig::CreateUpgrade() {
    return std::make_shared<HeroRankUpgrade>(SharedAs<HeroRankUpgradeConfig>());
}

std::shared_ptr<Upgrade> HeroRankUpgradeConfig::InstantiateUpgrade() { return CreateUpgrade(); }

// The same path for the rank, ending in SetRankLevel, which leaves the level-driven upgrades
// alone.
void HeroRankUpgrade::OnUpgrade(int newLevel) {
    if (auto controller = CurrentController()) controller->SetRankLevel(HeroId, newLevel);
}

namespace {

// The first match in configuration order wins, so a second entry with the same id is never
// returned.
bool FindById(const std::vector<std::shared_ptr<HeroUpgrade>>& list, HeroUpgradeId id,
              std::shared_ptr<HeroUpgrade>& upgrade) {
    for (const auto& entry : list)
        if (entry && entry->GetHeroUpgradeId() == id) {
            upgrade = entry;
            return true;
        }
    // Cleared on failure, so a pointer the caller passed in does not survive as a false result.
    upgrade = nullptr;
    return false;
}

} // namespace

bool HeroUpgradesList::TryGetLevelUpgradeById(HeroUpgradeId id, std::shared_ptr<HeroUpgrade>& upgrade) const {
    if (FindById(HeroLevelUpgrades, id, upgrade)) return true;
    P::LogWarning(std::string("HERO UPGRADE LIST: don't find level upgrade ") + ToString(id));
    return false;
}

bool HeroUpgradesList::TryGetRankUpgradeById(HeroUpgradeId id, std::shared_ptr<HeroUpgrade>& upgrade) const {
    if (FindById(HeroRankUpgrades, id, upgrade)) return true;
    P::LogWarning(std::string("HERO UPGRADE LIST: don't find rank upgrade ") + ToString(id));
    return false;
}

void HeroUpgradeConfigsList::Register(Engine::TypeBuilder<HeroUpgradeConfigsList> type) {
    type.Field("HeroId", &HeroUpgradeConfigsList::HeroId);
    type.Field("CharacterName", &HeroUpgradeConfigsList::CharacterName);
    type.Field("LevelUpgradeConfigs", &HeroUpgradeConfigsList::LevelUpgradeConfigs);
    type.Field("HeroLevelStatsUpgradeConfigs", &HeroUpgradeConfigsList::HeroLevelStatsUpgradeConfigs);
    type.Field("RankUpgradeConfigs", &HeroUpgradeConfigsList::RankUpgradeConfigs);
    type.Field("HeroRankStatsUpgradeConfigs", &HeroUpgradeConfigsList::HeroRankStatsUpgradeConfigs);
}

void HeroUpgradeConfigService::Register(Engine::TypeBuilder<HeroUpgradeConfigService> type) {
    type.Field("HeroesUpgradeConfigs", &HeroUpgradeConfigService::HeroesUpgradeConfigs);
}

// These objects do their work in their constructors during static initialisation, before main uses
// any configuration.
static const Engine::TypeRegistration<HeroUpgradeConfig> s_heroUpgradeConfig{"Game::Meta::HeroUpgrades::HeroUpgradeConfig"};
static const Engine::TypeRegistration<HeroHitPointsMultipleUpgradeConfig> s_hitPointsMultiple{
    "Game::Meta::HeroUpgrades::HeroHitPointsMultipleUpgradeConfig"};
static const Engine::TypeRegistration<HeroHitPointsStatCostUpgradeConfig> s_hitPointsStatCost{
    "Game::Meta::HeroUpgrades::HeroHitPointsStatCostUpgradeConfig"};
static const Engine::TypeRegistration<HeroLevelUpgradeConfig> s_levelConfig{
    "Game::Meta::HeroUpgrades::HeroLevelUpgradeConfig"};
static const Engine::TypeRegistration<HeroRankUpgradeConfig> s_rankConfig{"Game::Meta::HeroUpgrades::HeroRankUpgradeConfig"};
static const Engine::TypeRegistration<HeroUpgradeConfigsList> s_configsList{
    "Game::Meta::HeroUpgrades::HeroUpgradeConfigsList"};
static const Engine::TypeRegistration<HeroUpgradeConfigService> s_configService{
    "Game::Meta::HeroUpgrades::HeroUpgradeConfigService"};

} // namespace Game::Meta::HeroUpgrades
