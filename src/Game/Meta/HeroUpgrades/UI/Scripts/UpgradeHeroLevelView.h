#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Gameplay {
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Meta {
class Inventory;
} // namespace Game::Meta

namespace Game::Meta::HeroUpgrades {
class DetailHeroInfoView;
class HeroStatsController;
class HeroUpgradesController;
class UpgradeHeroStatsView;
} // namespace Game::Meta::HeroUpgrades

// The level-up window: experience items from the camp storage are chosen one by one, the bar
// shows how far they fill the level, and level-up spends them. At the top level nothing can be
// chosen or spent.
class UpgradeHeroLevelView : public Modules::BaseUI::FadeScaleUIView {
public:
    Engine::Signal<float> OnExpSliderChanged;

    void ShowDetailInfo(const std::string& heroId);
    void UpdateInfo() { ShowDetailInfo(_heroId); }
    std::shared_ptr<Modules::BaseUI::BaseButton> LevelUpgradeButton() const { return _levelUpgradeButton.lock(); }
    int UsedItems() const noexcept { return _usedItems; }

    void OnIncreaseClicked();
    void OnDecreaseClicked();
    void OnLevelUpgradeClicked();

    static void Register(Engine::TypeBuilder<UpgradeHeroLevelView> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int AvailableItems() const;
    bool IsMaxLevel() const;
    // The scene's, or the one beside the hero upgrades controller.
    std::shared_ptr<Game::Meta::HeroUpgrades::HeroStatsController> HeroStatsController() const;
    void Refresh();
    void HideSelf() { Hide(); }

    std::weak_ptr<Game::Meta::HeroUpgrades::UpgradeHeroStatsView> _upgradeHeroStatsView;
    std::weak_ptr<Game::Meta::HeroUpgrades::DetailHeroInfoView> _detailHeroInfoView;
    std::shared_ptr<Game::Meta::InventoryItemConfig> _expItemConfig;
    std::weak_ptr<Modules::BaseUI::BaseButton> _levelUpgradeButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _increaseExpItems_Button;
    std::weak_ptr<Modules::BaseUI::BaseButton> _decreaseExpItems_Button;
    std::weak_ptr<Engine::UI::Image> _expItemIcon;
    std::weak_ptr<Engine::UI::Text> _currentLevelText;
    std::weak_ptr<Engine::UI::Text> _nextLevelText;
    std::weak_ptr<Engine::UI::Text> _expItemsCountText;
    std::weak_ptr<Engine::UI::Text> _addedExpText;
    std::weak_ptr<Engine::UI::Text> _currentExpText;
    std::weak_ptr<Engine::UI::Text> _nextLevelExpText;
    std::weak_ptr<Engine::UI::Slider> _currentExpSlider;
    std::weak_ptr<Engine::UI::Slider> _addedExpSlider;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    // Heals a hero who was at full health to the new maximum after a level-up.
    std::weak_ptr<Game::Meta::HeroUpgrades::HeroStatsController> _heroStatsController;

    int _usedItems = 0;
    std::weak_ptr<Game::Meta::Inventory> _storage;
    int _expItem_ExpValue = 0;
    std::string _heroId;
    std::weak_ptr<Game::Gameplay::HeroesController> _heroesController;
    std::weak_ptr<Game::Meta::HeroUpgrades::HeroUpgradesController> _heroUpgradesController;
    bool _wired = false;
};
