#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/ObjectTemplate.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HardCurrencyAcceleratePopup.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/IAdsViewPresenter.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsController.h"
#include "Game/Meta/Inventory/Craft/UI/CraftSlotView.h"

namespace Game::Meta {

class CraftingBuilding;
class CraftingView;

// The queue cards of the workshop's craft slots, one per slot in slot order, and the speed-ups
// of the selected card's craft: a rewarded ad, or hard currency through the popup.
class CraftSlotsViewPresenter : public virtual IAdsViewPresenter {
public:
    CraftSlotsViewPresenter(const std::shared_ptr<CraftingBuilding>& building, CraftingView* view,
                            std::shared_ptr<Engine::ObjectTemplate> slotViewTemplate,
                            const std::shared_ptr<HardCurrencyAcceleratePopup>& popup,
                            const std::shared_ptr<CraftSlotsController>& controller);
    ~CraftSlotsViewPresenter() override;

    void OnStartGame();
    void OnFinishGame();
    // A card for every slot that has none yet.
    void CreateSlots();
    // New slots, unlocked from `level`, until there are `count`; each with its card.
    void SetSlotCount(int count, int level);

    void UpdateAllSlotsInfo();
    void UpdateSlotsCountInfo();
    void ShowSlots();
    void HideSlots();
    bool SelectFirstView(CraftSlotViewPtr& card);
    void SelectView(const CraftSlotViewPtr& card);
    void UnselectCurrentView();
    void OnViewClicked(CraftSlotViewPtr card) { SelectView(card); }
    void OnSpeedUpClicked(CraftSlotViewPtr card) { ShowAcceleratePopup(card); }
    void ShowAcceleratePopup(const CraftSlotViewPtr& card);

    void OnViewAdsButtonClicked() override;
    // Paid in hard currency: the ad's time off the selected craft, without an ad watch.
    void OnHardCurrencyPaid() override;
    void FinishShowRewarded(bool success);
    void OnAdComplete();
    void AdFailed() {}

    // The slot of a card, or none.
    CraftSlotPtr SlotOf(const CraftSlotView& card) const;
    CraftSlotViewPtr ViewOf(const CraftSlotPtr& slot) const;
    std::vector<CraftSlotViewPtr> SlotViews() const;
    const CraftSlotViewPtr& SelectedSlotView() const noexcept { return _selectedSlotView; }

private:
    void CreateSlotView(const CraftSlotPtr& slot);
    void UpdateViewInfo(const CraftSlotPtr& slot, CraftSlotView& card);
    void UpdateSlotInfo(CraftSlotView& card, const CraftSlot& slot);
    void SetupWatchAdsButton(CraftSlotView& card);
    void SlotsChanged(CraftSlotPtr slot);
    void OnSlotCleared(CraftSlotPtr slot);
    void OnSlotUnlocked(CraftSlotPtr) { UpdateAllSlotsInfo(); }
    // Takes the ad's seconds off the selected card's own slot; false when there is nothing to
    // speed up.
    bool SpeedUpSelected();
    int Level() const;

    std::weak_ptr<CraftingBuilding> _craftingBuilding;
    // The screen owns this presenter.
    CraftingView* _craftingView;
    std::shared_ptr<Engine::ObjectTemplate> _craftSlotViewTemplate;
    std::weak_ptr<HardCurrencyAcceleratePopup> _acceleratePopup;
    std::weak_ptr<CraftSlotsController> _craftSlotsController;
    // Slot order.
    std::vector<std::pair<CraftSlotPtr, CraftSlotViewPtr>> _slotViews;
    CraftSlotViewPtr _selectedSlotView;
    std::weak_ptr<CraftSlotsController> _subscribed;
};

} // namespace Game::Meta
