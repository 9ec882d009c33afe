#pragma once

#include <string>

#include "Game/Meta/HeroUpgrades/Core/Content/Rank/HeroRankUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/CostUpgrade.h"

namespace Game::Meta::HeroUpgrades {

// A hero's rank (0 = locked); a change re-levels the hero's rank-driven stat upgrades.
class HeroRankUpgrade : public CostUpgrade {
public:
    explicit HeroRankUpgrade(std::shared_ptr<HeroRankUpgradeConfig> config) : CostUpgrade(std::move(config)) {}

    void Construct(const std::string& heroId) { HeroId = heroId; }

    std::string HeroId;

protected:
    void OnUpgrade(int newLevel) override;
};

} // namespace Game::Meta::HeroUpgrades
