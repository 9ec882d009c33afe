#pragma once

#include <vector>

#include "Game/Meta/Camp/CampBuildings/Common/BuildingMaterialCondition.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

// Entry i of a building's levels: what going from level i to i + 1 takes, and what level i + 1
// gives.
struct BuildingUpgradeLevelCondition {
    std::vector<BuildingMaterialCondition> MaterialConditions;
    int PlayerLevel = 1;
    float UpgradeDuration = 0.0f;
    std::vector<IUpgradeRewardPtr> UpgradeRewards;
};

} // namespace Game::Meta
