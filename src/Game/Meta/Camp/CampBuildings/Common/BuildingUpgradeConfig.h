#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeLevelCondition.h"

namespace Game::Meta {

class BuildingUpgrade;

// A building's levels. Id is unique among the buildings and keys the save record.
class BuildingUpgradeConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::vector<BuildingUpgradeLevelCondition> LevelConditions;

    int MaxLevel() const noexcept { return static_cast<int>(LevelConditions.size()); }
    std::shared_ptr<BuildingUpgrade> Create() const;

    static void Register(Engine::TypeBuilder<BuildingUpgradeConfig> type);
};

} // namespace Game::Meta
