#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Armory/EntityStat.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Upgrade.h"

namespace Game::Meta {

// The level of one stat of a hero's detail: every level change writes that level's table value
// into the stat.
class DetailUpgrade : public HeroUpgrades::Upgrade {
public:
    explicit DetailUpgrade(std::shared_ptr<DetailUpgradeConfig> config);

    const std::shared_ptr<Meta::EntityStat>& EntityStat() const noexcept { return _entityStat; }

protected:
    void OnUpgrade(int newLevel) override;

private:
    std::shared_ptr<DetailUpgradeConfig> _detailUpgradeConfig;
    std::shared_ptr<Meta::EntityStat> _entityStat;
};

} // namespace Game::Meta
