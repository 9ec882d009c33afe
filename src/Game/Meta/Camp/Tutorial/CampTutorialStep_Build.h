/*
 * Guides the player through starting an upgrade at one camp building, then holds that upgrade
 * until a dialog ends. OnStart may lock the zone and then checks for a visit; from there each
 * handler subscribes the next one, so the stored pointers record what the step listens to. The
 * building, tips and buttons are held weakly and may vanish while the step waits, while the item
 * config and the inventory screen objects are shared.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Tween.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradePresenter.h"
#include "Game/Meta/Camp/Tutorial/FingerWiggleAnimator.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

// The second step: at the infirmary, open its upgrade window and start the build. The zone stays
// locked until the player carries the materials.
class CampTutorialStep_Build : public TutorialStepController {
public:
    // Wiring done in code instead of the scene data.
    void SetCampBuilding(const std::shared_ptr<CampBuilding>& building) { _campBuilding = building; }
    // OnStart decides on the lock from this pair, so it has to be set before the step starts.
    void SetNecessaryMaterial(std::shared_ptr<InventoryItemConfig> config, int count) {
        _necessaryMaterialConfig = std::move(config);
        _count = count;
    }
    void SetInventory(std::shared_ptr<PlayerInventoryViewPresenter> presenter, std::shared_ptr<InventoryView> view) {
        _playerInventoryViewPresenter = std::move(presenter);
        _inventoryView = std::move(view);
    }

    static void Register(Engine::TypeBuilder<CampTutorialStep_Build> type);

protected:
    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    bool HoldsMaterials() const;
    bool IsInventoryShown() const;
    void CheckVisit();
    void OnBuildingEntered();
    void OnMovingChanged(bool moving);
    void ShowBuildTip();
    void OnUpgradeButtonClicked();
    void OnUpgradeStarted();
    void OnDialogEnd(std::string dialogId);
    void OnInventoryCountChanged(int count);
    void OnInventoryItemCountChanged(InventoryItemPtr item, int oldCount, int newCount);
    void UnlockZone();
    void Disarm();

    std::weak_ptr<CampBuilding> _campBuilding;
    std::weak_ptr<StartTutorialTip> _buildButtonTip;
    std::weak_ptr<StartTutorialTip> _startBuildButtonTip;
    std::shared_ptr<InventoryItemConfig> _necessaryMaterialConfig;
    int _count = 0;
    std::weak_ptr<FingerWiggleAnimator> _fingerWiggleAnimator;
    std::shared_ptr<PlayerInventoryViewPresenter> _playerInventoryViewPresenter;
    std::shared_ptr<InventoryView> _inventoryView;
    // Seconds between closing the inventory and looking at the visit again.
    float _showTutorialAfterClosingInventoryDelay = 0.5f;
    std::string _dialogId;
    std::weak_ptr<CampBuildingUpgradePresenter> _campBuildingUpgradePresenter;
    // True once CheckVisit has subscribed to OnEntered because the player was not inside yet;
    // OnStop unsubscribes only then.
    bool _isVisitingOnStart = false;
    // The zone this step locked, listening to the player inventory until it may open.
    std::weak_ptr<CampBuilding> _lockedZone;
    // The very inventory subscribed to, so UnlockZone lets go of the same object.
    std::weak_ptr<Inventory> _listenedInventory;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedUpgradeButton;
    Engine::Tween _revisitTimer;
};

} // namespace Game::Meta
