#pragma once

#include <string>

#include "Game/Meta/HeroUpgrades/Core/Content/Level/HeroLevelUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/CostUpgrade.h"

namespace Game::Meta::HeroUpgrades {

// A hero's level; a change re-levels the hero's level-driven stat upgrades through the scene's
// hero upgrades controller.
class HeroLevelUpgrade : public CostUpgrade {
public:
    explicit HeroLevelUpgrade(std::shared_ptr<HeroLevelUpgradeConfig> config) : CostUpgrade(std::move(config)) {}

    void Construct(const std::string& heroId) { _heroId = heroId; }
    const std::string& HeroId() const { return _heroId; }

protected:
    void OnUpgrade(int newLevel) override;

private:
    std::string _heroId;
};

} // namespace Game::Meta::HeroUpgrades
