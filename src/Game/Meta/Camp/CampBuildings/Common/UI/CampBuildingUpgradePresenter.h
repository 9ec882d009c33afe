/*
 * Ties the upgrade window to the building picked through ShowUpgradeView, with a controller and
 * two inventories as its data sources. The view, the building and its presenter are held weakly,
 * so this object does not keep them alive, while the controller, inventories and row views are
 * shared. Init fetches the context objects, and the click and inventory handlers act on the
 * building remembered in the fields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Common/CheckBuildingUpgradeData.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

class BuildingUpgradeController;
class BuildingUpgradeTextView;
class CampBuilding;
class CampBuildingPresenter;
class CampBuildingUpgradeView;
class UpgradeMaterialView;

// The upgrade window of one building at a time: it follows the storage and the player
// inventory while shown, and starts the build.
class CampBuildingUpgradePresenter : public virtual Engine::Object {
public:
    explicit CampBuildingUpgradePresenter(const std::shared_ptr<CampBuildingUpgradeView>& view);
    ~CampBuildingUpgradePresenter() override;

    // The controller and the storage of the camp context, the player inventory of the scene.
    void Init();
    void OnStartGame();
    void OnFinishGame();

    void ShowUpgradeView(const std::shared_ptr<CampBuildingPresenter>& buildingPresenter);
    void UpdateInfo();
    void CloseUpgradeView();
    void OnUpgradeButtonClicked();
    void OnStoreButtonClicked();
    void OnInventoryChanged(int count);

    void EnableExitButton();
    void DisableExitButton();
    void HighlightUpgradeButton();
    void UnHighlightUpgradeButton();

    // Static, so formatting a duration needs no window, building or Init.
    static std::string GetTime(float seconds);

    bool IsShown() const;
    // Hands out the member itself and not a copy, so iterators into it break if the presenter
    // changes the list.
    const std::vector<std::shared_ptr<UpgradeMaterialView>>& MaterialViews() const noexcept { return _upgradeMaterialViews; }
    const std::vector<std::shared_ptr<BuildingUpgradeTextView>>& TextViews() const noexcept { return _textViews; }

private:
    // The reference does not extend the view's life, because the field behind it is weak; do not
    // store it.
    CampBuildingUpgradeView& View() const;
    void SetupRewardsText(CampBuilding& building);
    void ShowBuildConditions(const CheckBuildingUpgradeDataPtr& checkData);

    std::weak_ptr<CampBuilding> _campBuilding;
    std::weak_ptr<CampBuildingUpgradeView> _view;
    std::vector<std::shared_ptr<UpgradeMaterialView>> _upgradeMaterialViews;
    std::shared_ptr<BuildingUpgradeController> _buildingUpgradeController;
    std::weak_ptr<CampBuildingPresenter> _campBuildingPresenter;
    InventoryPtr _campStorage;
    std::vector<std::shared_ptr<BuildingUpgradeTextView>> _textViews;
    InventoryPtr _playerInventory;
    bool _subscribed = false;
    // Weak, so remembering a bound button does not prolong its life.
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundClose;
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundUpgrade;
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundStore;
};

} // namespace Game::Meta
