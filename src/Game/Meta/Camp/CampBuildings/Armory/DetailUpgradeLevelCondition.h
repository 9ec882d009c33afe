/*
 * Lets configuration data fill the material list of one step.
 */
#pragma once

#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeCondition.h"

namespace Game::Meta {

// The materials of one detail upgrade step.
struct DetailUpgradeLevelCondition {
    // An empty list makes the step free, since CanUpgrade then finds no shortage.
    std::vector<DetailUpgradeCondition> UpgradeConditions;

    static void Register(Engine::TypeBuilder<DetailUpgradeLevelCondition> type) {
        type.Field("UpgradeConditions", &DetailUpgradeLevelCondition::UpgradeConditions);
    }
};

} // namespace Game::Meta
