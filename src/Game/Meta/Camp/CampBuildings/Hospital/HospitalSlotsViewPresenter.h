#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HardCurrencyAcceleratePopup.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalHeroView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/IAdsViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitViewPresenter.h"

namespace Game::Meta {

class HospitalBuilding;

// The infirmary's slot cards: selection for the med kits and the two speed-ups of the selected
// hero (a rewarded ad, or hard currency through the popup).
class HospitalSlotsViewPresenter : public virtual IAdsViewPresenter {
public:
    HospitalSlotsViewPresenter(const std::shared_ptr<HospitalBuilding>& building, const std::shared_ptr<Engine::Transform>& slotsContainer,
                               std::shared_ptr<Engine::ObjectTemplate> heroView, std::shared_ptr<KitViewPresenter> kitViewPresenter,
                               const std::shared_ptr<HardCurrencyAcceleratePopup>& popup);

    void OnStartGame();
    void OnFinishGame();
    void OnSlotsShow();
    void OnViewClicked(HospitalHeroViewPtr card) { SelectView(card); }
    void OnSpeedUpClicked(HospitalHeroViewPtr card);
    void OnViewAdsButtonClicked() override;
    // Paid in hard currency: the same heal as an ad's, without an ad watch.
    void OnHardCurrencyPaid() override;
    // The rewarded ad's completion.
    void FinishShowRewarded(bool success);
    void OnAdComplete();
    void UpdateAllSlotsInfo();

    const std::vector<HospitalHeroViewPtr>& SlotViews() const noexcept { return _slotViewsInOrder; }
    const HospitalHeroViewPtr& SelectedSlotView() const noexcept { return _selectedSlotView; }

private:
    void UpdateViewInfo(const HeroSlotPtr& slot, HospitalHeroView& card);
    void SelectView(const HospitalHeroViewPtr& card);
    void UnselectCurrent();
    void OnHealSlotUnlocked(HeroSlotPtr) { UpdateAllSlotsInfo(); }
    void OnHealSlotChanged(HeroSlotPtr slot, std::shared_ptr<Gameplay::HeroData> hero);
    void OnSlotFullHeal(HeroSlotPtr slot);
    // Heals the selected hero by the building's ad seconds; false when there is none.
    bool HealSelected();
    HeroSlotPtr SlotOf(const HospitalHeroView& card) const;

    std::weak_ptr<HospitalBuildingModel> _hospitalBuildingModel;
    std::weak_ptr<Engine::Transform> _slotsContainer;
    std::shared_ptr<Engine::ObjectTemplate> _heroView;
    std::shared_ptr<KitViewPresenter> _kitViewPresenter;
    std::weak_ptr<HardCurrencyAcceleratePopup> _hardCurrencyAcceleratePopup;
    std::weak_ptr<HospitalBuilding> _hospitalBuilding;
    std::map<HeroSlotPtr, HospitalHeroViewPtr> _heroSlotViews;
    std::vector<HospitalHeroViewPtr> _slotViewsInOrder;
    std::vector<HeroSlotPtr> _slotsInOrder;
    HospitalHeroViewPtr _selectedSlotView;
    std::weak_ptr<HospitalBuildingModel> _subscribed;
};

} // namespace Game::Meta
