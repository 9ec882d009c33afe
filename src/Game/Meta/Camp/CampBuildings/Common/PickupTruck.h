#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Meta {

class CampBuilding;

// The pickup truck: a scene binding builds it at level 1 once.
class PickupTruck : public Engine::Component {
public:
    // Level 1 through the upgrade controller, when the truck is not built yet.
    void SetPickupLevel();

    void SetCampBuilding(const std::shared_ptr<CampBuilding>& building) { _campBuilding = building; }

    static void Register(Engine::TypeBuilder<PickupTruck> type) { type.Field("CampBuilding", &PickupTruck::_campBuilding); }

private:
    std::weak_ptr<CampBuilding> _campBuilding;
};

} // namespace Game::Meta
