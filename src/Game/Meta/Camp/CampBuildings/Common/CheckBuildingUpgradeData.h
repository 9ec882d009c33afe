#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Common/CheckItemUpgradeData.h"
#include "Game/Meta/Camp/CampBuildings/Common/CheckPlayerLevelUpgradeData.h"

namespace Game::Meta {

// The result of one upgrade check; each check makes a new one, so its holder's change event fires.
class CheckBuildingUpgradeData : public virtual Engine::Object {
public:
    CheckPlayerLevelUpgradeData PlayerLevelCondition;
    std::vector<CheckItemUpgradeData> BuildingMaterialConditions;
};

using CheckBuildingUpgradeDataPtr = std::shared_ptr<CheckBuildingUpgradeData>;

} // namespace Game::Meta
