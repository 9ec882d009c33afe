#pragma once

#include <memory>

#include "Game/Meta/HeroUpgrades/Core/Upgrade/CostUpgradeConfig.h"

namespace Game::Meta::HeroUpgrades {

class HeroLevelUpgrade;

// A hero's level track: its maximum level and the experience price of each next level.
class HeroLevelUpgradeConfig : public CostUpgradeConfig {
public:
    std::shared_ptr<HeroLevelUpgrade> CreateUpgrade();
    std::shared_ptr<Upgrade> InstantiateUpgrade() override;
};

} // namespace Game::Meta::HeroUpgrades
