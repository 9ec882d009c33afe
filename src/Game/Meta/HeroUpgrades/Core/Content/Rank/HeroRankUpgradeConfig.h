#pragma once

#include <memory>

#include "Game/Meta/HeroUpgrades/Core/Upgrade/CostUpgradeConfig.h"

namespace Game::Meta::HeroUpgrades {

class HeroRankUpgrade;

// A hero's rank track; its maximum is the highest rank. Ranks are bought elsewhere, so its price
// table takes part in no payment.
class HeroRankUpgradeConfig : public CostUpgradeConfig {
public:
    std::shared_ptr<HeroRankUpgrade> CreateUpgrade();
    std::shared_ptr<Upgrade> InstantiateUpgrade() override;
};

} // namespace Game::Meta::HeroUpgrades
