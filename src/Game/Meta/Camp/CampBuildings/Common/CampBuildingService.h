#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

class CampBuilding;

// The camp's buildings, in the order the scene lists them.
class CampBuildingService : public Engine::Component, public virtual Modules::Gameplay::IGameStartListener {
public:
    // Each building's game start, in list order.
    void OnStartGame() override;

    std::vector<std::shared_ptr<CampBuilding>> CampBuildings() const;
    void SetCampBuildings(std::vector<std::weak_ptr<CampBuilding>> buildings) { _campBuildings = std::move(buildings); }
    // Editor action: every building of the loaded scenes, unsorted.
    void FindAllBuildings();

    static void Register(Engine::TypeBuilder<CampBuildingService> type);

private:
    std::vector<std::weak_ptr<CampBuilding>> _campBuildings;
};

} // namespace Game::Meta
