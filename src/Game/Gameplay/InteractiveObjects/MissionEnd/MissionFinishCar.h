#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"

namespace Game::Gameplay {

// The car at the end of a mission, shown with the model of the car building's saved level.
class MissionFinishCar : public Engine::Component {
public:
    // Hides every level's model, then shows the one of that level.
    void ShowLevel(int level);

    void Wire(std::shared_ptr<Meta::BuildingUpgradeConfig> upgradeConfig, std::vector<std::weak_ptr<Engine::GameObject>> levels) {
        _upgradeConfig = std::move(upgradeConfig);
        _levels = std::move(levels);
    }

    static void Register(Engine::TypeBuilder<MissionFinishCar> type);

protected:
    void Start() override;

private:
    std::shared_ptr<Meta::BuildingUpgradeConfig> _upgradeConfig;
    std::vector<std::weak_ptr<Engine::GameObject>> _levels;
};

} // namespace Game::Gameplay
