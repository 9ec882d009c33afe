#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/ImageTextProgressBar.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Gameplay {
class HeroPrefabConfig;
} // namespace Game::Gameplay

namespace Game::Meta {

// The card of one infirmary slot or one waiting hero.
class HospitalHeroView : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<std::shared_ptr<HospitalHeroView>> OnClicked;
    Engine::Signal<std::shared_ptr<HospitalHeroView>> OnSpeedUpClicked;

    bool CanWatchAds() const noexcept { return _canWatchAds; }
    const std::string& HeroId() const noexcept { return _heroId; }
    bool IsSelected() const noexcept { return _isSelected; }

    virtual void SetHero(const Gameplay::HeroPrefabConfig& heroConfig, int level);
    void SetRarity(ItemRarity rarity);
    void Clear();
    void Select();
    void Unselect();

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetName(const std::string& text);
    void SetTypeIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetProgressText(const std::string& text);
    void SetProgress(float progress);
    void SetHeroId(std::string id) { _heroId = std::move(id); }
    void SetCanWatchAds(bool value) noexcept { _canWatchAds = value; }
    void ShowSpeedUpButton();
    void HideSpeedUpButton();
    void SetUpgradeConditionText(const std::string& text);
    void SetBuildingLevelText(const std::string& text);
    void SetUnlockState(bool isUnlocked);

    struct Parts {
        std::shared_ptr<Engine::UI::Image> HeroIcon, HeroTypeIcon, RarityImage;
        std::shared_ptr<Engine::UI::Text> Name, AdditionalText, LevelText, FreeSlotText, UpgradeCondition, BuildingLevelText;
        std::shared_ptr<Modules::BaseUI::SimpleButton> SelectButton, SpeedUpButton;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> SelectableComponent, UnlockComponent;
        std::shared_ptr<Modules::BaseUI::ImageTextProgressBar> HealthProgressBar;
        std::shared_ptr<Game::Meta::ItemViewRarityConfig> Config;
    };
    // Wiring done in code instead of the scene data; also binds the buttons.
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<HospitalHeroView> type);

protected:
    void Awake() override { BindButtons(); }
    void OnDestroy() override;

private:
    void BindButtons();
    void OnSelectButton();
    void OnSpeedUpButton();
    std::shared_ptr<HospitalHeroView> Self();

    std::weak_ptr<Engine::UI::Image> _heroIcon;
    std::weak_ptr<Engine::UI::Image> _heroTypeIcon;
    std::weak_ptr<Engine::UI::Text> _name;
    std::weak_ptr<Engine::UI::Text> _additionalText;
    std::weak_ptr<Engine::UI::Text> _levelText;
    std::weak_ptr<Engine::UI::Text> _freeSlotText;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _selectButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _speedUpButton;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    std::weak_ptr<Modules::BaseUI::ImageTextProgressBar> _healthProgressBar;
    std::weak_ptr<Engine::UI::Image> _rarityImage;
    std::shared_ptr<Game::Meta::ItemViewRarityConfig> _config;
    std::weak_ptr<Engine::UI::Text> _upgradeCondition;
    std::weak_ptr<Engine::UI::Text> _buildingLevelText;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _unlockComponent;
    std::string _heroId;
    bool _canWatchAds = false;
    bool _isSelected = false;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _boundSelect;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _boundSpeedUp;
};

using HospitalHeroViewPtr = std::shared_ptr<HospitalHeroView>;

} // namespace Game::Meta
