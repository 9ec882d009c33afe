#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeData.h"

namespace Game::Meta {

// The buildings in game.save, with the time of the save for the offline progress. A record
// without a BuildingData list loads the defaults.
struct BuildingUpgradesData {
    std::string LastSavedTime;
    std::optional<std::vector<BuildingUpgradeData>> BuildingData;
};

} // namespace Game::Meta
