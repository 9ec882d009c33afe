#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Common/HeroUpgrade.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Level/HeroLevelUpgrade.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Rank/HeroRankUpgrade.h"

namespace Game::Meta::HeroUpgrades {

// One hero's upgrade objects: its level and rank, and the stat upgrades driven by each, in
// configuration order.
class HeroUpgradesList : public virtual Engine::Object {
public:
    std::shared_ptr<HeroRankUpgrade> RankUpgrades;
    std::shared_ptr<HeroLevelUpgrade> LevelUpgrades;
    std::vector<std::shared_ptr<HeroUpgrade>> HeroLevelUpgrades;
    std::vector<std::shared_ptr<HeroUpgrade>> HeroRankUpgrades;

    // The first of that stat id; a warning and false when there is none.
    bool TryGetLevelUpgradeById(HeroUpgradeId id, std::shared_ptr<HeroUpgrade>& upgrade) const;
    bool TryGetRankUpgradeById(HeroUpgradeId id, std::shared_ptr<HeroUpgrade>& upgrade) const;
};

} // namespace Game::Meta::HeroUpgrades
