#pragma once

#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradesData.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The buildings' levels and countdowns (the controller of camp key 26). Loading takes the
// seconds since the save off every countdown.
class BuildingUpgradeSaveLoader : public Modules::SaveSystem::SaveLoader<BuildingUpgradesData, BuildingUpgradeController> {
protected:
    void SetupData(BuildingUpgradeController& controller, const BuildingUpgradesData& data) override;
    BuildingUpgradesData ConvertToData(BuildingUpgradeController& controller) override;
    void SetupByDefault(BuildingUpgradeController& controller) override;
    std::shared_ptr<BuildingUpgradeController> GetService() override;
};

} // namespace Game::Meta
