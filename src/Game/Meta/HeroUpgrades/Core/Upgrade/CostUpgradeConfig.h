#pragma once

#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/UpgradePriceTable.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/UpgradeConfig.h"

namespace Game::Meta::HeroUpgrades {

// An upgrade configuration with a price per level.
class CostUpgradeConfig : public UpgradeConfig {
public:
    const UpgradePriceTable& PriceTable() const { return _priceTable; }
    UpgradePriceTable& PriceTable() { return _priceTable; }

    // The editor's validation: rebuilds the price table when it is set to validate itself.
    virtual void OnValidate();

    static void Register(Engine::TypeBuilder<CostUpgradeConfig> type);

private:
    UpgradePriceTable _priceTable;
};

} // namespace Game::Meta::HeroUpgrades
