/*
 * Gathers the camp's scene objects in one place and publishes them through a context when Install
 * runs. The setters, or the registered fields, supply the objects beforehand; Install then reads
 * the fields and passes the context on to three nested installers. Scene objects are held weakly,
 * while the tutorial and the nested installers are shared and live at least as long as this object
 * keeps them.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeInstaller.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampSaveInstaller.h"
#include "Game/Meta/Camp/CampViewInstaller.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/DialogSystem/DialogPointsController.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Game::Meta {

// The camp context's installer. In order: the camp tutorial's state, the camp values (53, 41,
// 43, 46, 48, 40, 59, 36, 24, 65; an empty field is added as an empty value, and a key already held
// is kept), the building upgrades, the views, the camp's save loaders.
class CampContextInstaller : public Corvel::Contexts::SceneContextInstallerBase {
public:
    // Creates the three nested installers, so the getters below return usable objects from the
    // start, unless a registered field is later filled with something else.
    CampContextInstaller();

    void Install(Corvel::Contexts::IContext& context) override;

    // The setters just store the reference. They must run before Install, which does not look at
    // the fields again, and the caller has to keep the object alive, since a weak field does not.
    void SetCampBuildingService(const std::shared_ptr<CampBuildingService>& v) { _campBuildingService = v; }
    void SetHospitalBuilding(const std::shared_ptr<HospitalBuilding>& v) { _hospitalBuilding = v; }
    void SetCraftingBuilding(const std::shared_ptr<CraftingBuilding>& v) { _craftingBuilding = v; }
    void SetArmoryBuilding(const std::shared_ptr<ArmoryBuilding>& v) { _armoryBuilding = v; }
    void SetDialogPointsController(const std::shared_ptr<DialogPointsController>& v) { _dialogPointsController = v; }
    void SetUpgradeDetailController(const std::shared_ptr<UpgradeDetailController>& v) { _upgradeDetailController = v; }
    void SetWorldMapView(const std::shared_ptr<WorldMapView>& v) { _worldMapView = v; }
    void SetShopView(const std::shared_ptr<ShopView>& v) { _shopView = v; }
    void SetShopCheckout(const std::shared_ptr<Shop::ShopCheckout>& v) { _shopCheckout = v; }
    // Unlike the objects above, the tutorial is kept alive by this call. Null is accepted: Install
    // then skips the tutorial's own install step.
    void SetCampTutorial(const std::shared_ptr<CampTutorial>& v) { _campTutorial = v; }
    // Gives access to the nested installer so that it can be given its own references before
    // Install passes it the context.
    const std::shared_ptr<BuildingUpgradeInstaller>& GetBuildingUpgradeInstaller() const { return _buildingUpgradeInstaller; }
    const std::shared_ptr<CampViewInstaller>& GetCampViewInstaller() const { return _campViewInstaller; }
    const std::shared_ptr<CampSaveInstaller>& GetCampSaveInstaller() const { return _campSaveInstaller; }

    static void Register(Engine::TypeBuilder<CampContextInstaller> type);

private:
    // Weak, so the installer does not prolong the life of scene objects. One destroyed before
    // Install is published as null.
    std::weak_ptr<CampBuildingService> _campBuildingService;
    std::weak_ptr<HospitalBuilding> _hospitalBuilding;
    std::weak_ptr<CraftingBuilding> _craftingBuilding;
    std::weak_ptr<ArmoryBuilding> _armoryBuilding;
    std::weak_ptr<DialogPointsController> _dialogPointsController;
    std::weak_ptr<UpgradeDetailController> _upgradeDetailController;
    std::weak_ptr<WorldMapView> _worldMapView;
    std::weak_ptr<ShopView> _shopView;
    std::weak_ptr<Shop::ShopCheckout> _shopCheckout;
    // Owned here: the tutorial is configuration of this installer, held by the camp context once
    // installed.
    std::shared_ptr<CampTutorial> _campTutorial;
    // Owned here, with no setter; Install runs them in this order after the camp values are in
    // place.
    std::shared_ptr<BuildingUpgradeInstaller> _buildingUpgradeInstaller;
    std::shared_ptr<CampViewInstaller> _campViewInstaller;
    std::shared_ptr<CampSaveInstaller> _campSaveInstaller;
};

} // namespace Game::Meta
