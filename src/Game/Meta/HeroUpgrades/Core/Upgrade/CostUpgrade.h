#pragma once

#include "Game/Meta/HeroUpgrades/Core/Upgrade/CostUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Upgrade.h"

namespace Game::Meta::HeroUpgrades {

// An upgrade whose next level has a price.
class CostUpgrade : public Upgrade {
public:
    explicit CostUpgrade(std::shared_ptr<CostUpgradeConfig> config);

    // The price of reaching Level + 1 (the table's last entry past its end).
    int NextPrice() const { return _config->PriceTable().GetPrice(Level() + 1); }

protected:
    std::shared_ptr<CostUpgradeConfig> _config;
};

} // namespace Game::Meta::HeroUpgrades
