#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/Tutorial/FingerWiggleAnimator.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

// The fourth step: open the built infirmary, read the tips about it and heal a hero with a med
// kit; healing waits meanwhile.
class CampTutorialStep_InfirmaryHeal : public TutorialStepController {
public:
    // Roman's stored hit points while the step runs, so there is someone to heal.
    static constexpr float ROMAN_HIT_POINTS = 90.0f;

    // Wiring done in code instead of the scene data.
    void SetHospitalBuilding(const std::shared_ptr<HospitalBuilding>& hospital) { _hospitalBuilding = hospital; }
    void SetKitItemConfig(std::shared_ptr<InventoryItemConfig> config) { _kitItemConfig = std::move(config); }

    static void Register(Engine::TypeBuilder<CampTutorialStep_InfirmaryHeal> type);

protected:
    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CampBuilding> Building() const;
    void DisableHealing();
    void CheckVisit();
    void OnBuildingEntered();
    void ShowOpenBuildingTip();
    void OnBuildingOpened(CampPlaceType placeType);
    void OnHealingHeroesTipContinued();
    void OnHeroesQueueTipContinued();
    void OnKitsTipContinued();
    void OnItemConsumed(InventoryItemPtr item);
    void OnDialogEnd(std::string dialogId);
    void Disarm();

    std::weak_ptr<HospitalBuilding> _hospitalBuilding;
    std::weak_ptr<StartTutorialTip> _openBuildingTip;
    std::weak_ptr<StartTutorialTip> _healingHeroesTip;
    std::weak_ptr<StartTutorialTip> _heroesQueueTip;
    std::weak_ptr<StartTutorialTip> _kitsTip;
    std::weak_ptr<StartTutorialTip> _useKitsTip;
    std::weak_ptr<Modules::BaseUI::BaseButton> _useKitButton;
    std::weak_ptr<FingerWiggleAnimator> _fingerWiggleAnimator;
    std::shared_ptr<InventoryItemConfig> _kitItemConfig;
    std::string _finishDialogId;
    bool _isVisitingOnStart = false;
    bool _opened = false;
    std::weak_ptr<Inventory> _listenedStorage;
};

} // namespace Game::Meta
