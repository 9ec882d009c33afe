/*
 * Ties an upgrade's level counter to a configuration of numbers.
 */
#pragma once

#include "Game/Meta/HeroUpgrades/Core/Upgrade/FloatUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Upgrade.h"

namespace Game::Meta::HeroUpgrades {

// An upgrade whose levels give numbers.
class FloatValueUpgrade : public Upgrade {
public:
    explicit FloatValueUpgrade(std::shared_ptr<FloatUpgradeConfig> config);

    float GetValue(int level) const { return _config->GetValue(level); }

protected:
    // The object the base also holds, kept here under its own type because the base's pointer is
    // private.
    std::shared_ptr<FloatUpgradeConfig> _config;
};

} // namespace Game::Meta::HeroUpgrades
