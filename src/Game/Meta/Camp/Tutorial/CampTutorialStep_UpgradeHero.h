#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Slider.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/Meta/Camp/Tutorial/FingerWiggleAnimator.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroesView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/SelectedHeroView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroLevelView.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

// A step that leads through the heroes screen to a hero's first level-up: the strip, the detail
// window, the level-up window and its experience items. The scene decides which step it serves.
class CampTutorialStep_UpgradeHero : public TutorialStepController {
public:
    // The added-experience fill that lets the player press level-up.
    static constexpr float EXPECTED_FILL = 0.8f;

    // Wiring done in code instead of the scene data.
    void SetHospitalBuilding(const std::shared_ptr<HospitalBuilding>& hospital) { _hospitalBuilding = hospital; }
    void SetExpItemConfig(std::shared_ptr<InventoryItemConfig> config) { _expItemConfig = std::move(config); }

    static void Register(Engine::TypeBuilder<CampTutorialStep_UpgradeHero> type);

protected:
    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    std::shared_ptr<HeroUpgrades::SelectedHeroView> SelectedHero() const;
    std::shared_ptr<UpgradeHeroLevelView> LevelView() const;
    void OnHeroScreenShown();
    void OnAllHeroesTipContinued();
    void OnDetailInfoShown();
    void OnLevelViewShown();
    void ShowSliderTip();
    void OnExpSliderChanged(float value);
    void OnLevelUpgradeClicked();
    void OnDialogEnd(std::string dialogId);
    // Everything but the closing dialog's listener.
    void Disarm();

    std::weak_ptr<HeroUpgrades::HeroesView> _heroesView;
    std::weak_ptr<StartTutorialTip> _clickHeroUpgradeWindowTip;
    std::weak_ptr<StartTutorialTip> _allHeroesTip;
    std::weak_ptr<StartTutorialTip> _detailInfoTip;
    std::weak_ptr<StartTutorialTip> _openUpgradeTip;
    std::weak_ptr<StartTutorialTip> _sliderUpgradeTip;
    std::weak_ptr<Engine::UI::Slider> _addExpSlider;
    std::shared_ptr<InventoryItemConfig> _expItemConfig;
    std::weak_ptr<Engine::GameObject> _fingerTutorial;
    std::weak_ptr<FingerWiggleAnimator> _sliderFinger;
    int _expectedUsedItemCount = 4;
    std::weak_ptr<StartTutorialTip> _upgradeTip;
    std::weak_ptr<HospitalBuilding> _hospitalBuilding;
    std::string _dialogId;
    std::weak_ptr<CampNavigationView> _navigationView;
    std::weak_ptr<CampScreenView> _heroUpgradeView;
    // What the chain listens to now, so a stop or a destroy lets go of exactly that.
    std::weak_ptr<HeroUpgrades::SelectedHeroView> _listenedSelectedHero;
    std::weak_ptr<UpgradeHeroLevelView> _listenedLevelView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedLevelButton;
};

} // namespace Game::Meta
