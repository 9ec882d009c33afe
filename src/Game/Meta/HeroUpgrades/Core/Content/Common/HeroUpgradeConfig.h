#pragma once

#include <memory>
#include <string>

#include "Game/Meta/HeroUpgrades/Core/Upgrade/FloatUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroUpgradeId.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"

namespace Game::Meta::HeroUpgrades {

class HeroUpgrade;

// A stat upgrade of a hero: which stat it raises, whether its value adds to the stat or
// multiplies it, and the value per level.
class HeroUpgradeConfig : public FloatUpgradeConfig {
public:
    HeroUpgrades::HeroUpgradeId GetHeroUpgradeId() const { return _heroUpgradeId; }
    ReactiveStatActionType UpgradeStatActionType() const { return _upgradeStatActionType; }
    const std::string& HeroUpgradeLocalizationKey() const { return _heroUpgradeLocalizationKey; }
    void SetHeroUpgradeId(HeroUpgrades::HeroUpgradeId id) { _heroUpgradeId = id; }
    void SetUpgradeStatActionType(ReactiveStatActionType type) { _upgradeStatActionType = type; }

    std::shared_ptr<HeroUpgrade> CreateUpgrade();
    std::shared_ptr<Upgrade> InstantiateUpgrade() override;

    static void Register(Engine::TypeBuilder<HeroUpgradeConfig> type);

private:
    HeroUpgrades::HeroUpgradeId _heroUpgradeId = HeroUpgrades::HeroUpgradeId::MaxHealth;
    ReactiveStatActionType _upgradeStatActionType = ReactiveStatActionType::Sum;
    std::string _heroUpgradeLocalizationKey;
};

// Configuration kinds of their own for data; they behave as HeroUpgradeConfig.
class HeroHitPointsMultipleUpgradeConfig : public HeroUpgradeConfig {};
class HeroHitPointsStatCostUpgradeConfig : public HeroUpgradeConfig {};

} // namespace Game::Meta::HeroUpgrades
