#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Adds the building upgrade controller (camp key 26) and makes it a system of the context, so
// it builds the upgrades when the camp context initialises.
class BuildingUpgradeInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    void SetUpgradeController(const std::shared_ptr<BuildingUpgradeController>& c) { _upgradeController = c; }

    static void Register(Engine::TypeBuilder<BuildingUpgradeInstaller> type) {
        type.Field("upgradeController", &BuildingUpgradeInstaller::_upgradeController);
    }

private:
    std::weak_ptr<BuildingUpgradeController> _upgradeController;
};

} // namespace Game::Meta
