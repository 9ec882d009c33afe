#pragma once

#include "Game/Meta/HeroUpgrades/Core/Upgrade/UpgradeConfig.h"

namespace Game::Meta::HeroUpgrades {

// An upgrade configuration that gives a number per level.
class ValueUpgradeConfig : public UpgradeConfig {
public:
    virtual float GetValue(int level) const = 0;
    float StartValue() const { return GetValue(1); }
};

} // namespace Game::Meta::HeroUpgrades
