/*
 * Ties the infirmary screen together: the view owns three presenters and keeps mostly weak
 * references to the scene objects they work on. References arrive through Wire or the registered
 * scene data, and OnInit then sets up the presenters. Opening runs from OnOpened to Show with the
 * place type, and closing from OnCloseClicked to the inherited Hide.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HardCurrencyAcceleratePopup.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalQueueViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSlotsViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitsView.h"
#include "Game/Meta/Camp/CampScreenView.h"

namespace Game::Meta {

class HospitalBuilding;

// The infirmary's camp screen: slot cards, queue cards, the med-kit panel and the speed-up
// popup.
class HospitalView : public CampScreenView {
public:
    // Returns a reference to the member itself, so it reads null until the presenter exists; copy
    // the pointer to keep the presenter beyond the view's life.
    const std::shared_ptr<HospitalSlotsViewPresenter>& SlotsViewPresenter() const noexcept { return _hospitalSlotsViewPresenter; }
    const std::shared_ptr<HospitalQueueViewPresenter>& QueueViewPresenter() const noexcept { return _hospitalQueueViewPresenter; }
    const std::shared_ptr<KitViewPresenter>& KitPresenter() const noexcept { return _kitViewPresenter; }

    // When the infirmary wakes: the three presenters.
    void OnInit();
    void OnStartGame();
    void OnFinishGame();
    void Show(CampPlaceType placeType);

    // These pointers are strong only while the struct lives. Of the view's own fields for them
    // only the two templates are shared, so something else must own the scene objects.
    struct Parts {
        std::shared_ptr<Modules::BaseUI::SimpleButton> CloseButton;
        std::shared_ptr<Engine::ObjectTemplate> HeroViewTemplate, KitViewTemplate;
        // The Meta:: prefix is required: the member has the same name as its type, and the
        // unqualified name would change meaning inside the struct.
        std::shared_ptr<Meta::HospitalBuilding> HospitalBuilding;
        std::shared_ptr<Engine::Transform> SlotsViewContainer, QueueViewContainer, KitViewsContainer;
        std::shared_ptr<Meta::KitView> KitView;
        std::shared_ptr<Meta::KitsView> KitsView;
        std::shared_ptr<Engine::GameObject> NobodyHealTooltip;
        std::shared_ptr<HardCurrencyAcceleratePopup> HealPopup;
    };
    // Wiring done in code instead of the scene data.
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<HospitalView> type);

private:
    // Passes the place type on unfiltered, so any check of which building was opened belongs in
    // Show.
    void OnOpened(CampPlaceType placeType) { Show(placeType); }
    void OnCloseClicked() { Hide(); }

    std::shared_ptr<Engine::ObjectTemplate> _heroViewTemplate;
    // Weak, so the screen never prolongs the building's life; lock it and test for null at each
    // use.
    std::weak_ptr<HospitalBuilding> _hospitalBuilding;
    std::weak_ptr<Engine::Transform> _slotsViewContainer;
    std::weak_ptr<Engine::Transform> _queueViewContainer;
    std::weak_ptr<KitView> _kitView;
    std::weak_ptr<KitsView> _kitsView;
    std::shared_ptr<Engine::ObjectTemplate> _kitViewTemplate;
    std::weak_ptr<Engine::Transform> _kitViewsContainer;
    std::weak_ptr<Engine::GameObject> _nobodyHealTooltip;
    std::weak_ptr<HardCurrencyAcceleratePopup> _healPopup;
    std::shared_ptr<HospitalSlotsViewPresenter> _hospitalSlotsViewPresenter;
    std::shared_ptr<HospitalQueueViewPresenter> _hospitalQueueViewPresenter;
    std::shared_ptr<KitViewPresenter> _kitViewPresenter;
    std::weak_ptr<Meta::CampBuilding> _subscribedBuilding;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _subscribedClose;
};

} // namespace Game::Meta
