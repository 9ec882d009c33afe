/*
 * Declares the window that shows a building's place in its level range and what the next level
 * costs. SetLevel is the entry point for the strip: it clears the slots, fills them through
 * ShowLevel, and that call ends by switching between the cost layout and the max-level layout.
 * Material and reward rows are not built here; the class only exposes their containers and
 * templates. Scene references come from the registered fields or from Wire.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/LevelUpgradeView.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ConfirmTextButton.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Modules/BaseUI/SimpleTextButton.h"

namespace Game::Meta {

// The full-screen upgrade window: level strip, materials, rewards, build time and buttons.
class CampBuildingUpgradeView : public Modules::BaseUI::BaseUIView {
public:
    // Equal to the length of the level array that ShowLevel reads, so a strip of five views shows
    // the whole range.
    static constexpr int LEVEL_VIEWS = 5;

    std::shared_ptr<Engine::UI::Text> TitleText() const;
    std::shared_ptr<Engine::Transform> MaterialUpgradeViewContainer() const;
    const std::shared_ptr<Engine::ObjectTemplate>& UpgradeMaterialViewTemplate() const noexcept { return _upgradeMaterialViewTemplate; }
    std::shared_ptr<Modules::BaseUI::ConfirmTextButton> UpgradeButton() const;
    std::shared_ptr<Modules::BaseUI::SimpleTextButton> StoreButton() const;
    std::shared_ptr<Modules::BaseUI::SimpleButton> CloseButton() const;
    std::shared_ptr<Engine::Transform> RewardUpgradeViewContainer() const;
    const std::shared_ptr<Engine::ObjectTemplate>& BuildingUpgradeTextViewTemplate() const noexcept { return _buildingUpgradeTextViewTemplate; }
    std::shared_ptr<Engine::UI::Text> UpgradeTimeText() const;
    std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> UpgradeHighlightComponent() const;
    // Null for an index outside the strip or a view that is gone, so callers must test the result.
    std::shared_ptr<LevelUpgradeView> LevelView(int index) const;

    // The strip for the level, then the cost title.
    void SetLevel(int currentLevel, int maxLevel);
    void HideAllLevelViews();
    // Leaves the title of the cost block without text; SetLevel adds it.
    void ShowLevel(int currentLevel, int maxLevel);
    // Costs, buttons and materials below the maximum; the max-level text at it.
    void SetMaxLevelState(bool isMaxLevel);

    // Strong pointers for the duration of the call; Wire stores them as weak ones, except for the
    // two templates, which the view goes on sharing.
    struct Parts {
        std::shared_ptr<Engine::UI::Text> TitleText;
        std::shared_ptr<Engine::Transform> MaterialContainer;
        std::shared_ptr<Engine::ObjectTemplate> MaterialTemplate;
        std::shared_ptr<Modules::BaseUI::ConfirmTextButton> UpgradeButton;
        std::shared_ptr<Modules::BaseUI::SimpleTextButton> StoreButton;
        std::shared_ptr<Modules::BaseUI::SimpleButton> CloseButton;
        std::shared_ptr<Engine::Transform> RewardContainer;
        std::shared_ptr<Engine::ObjectTemplate> RewardTemplate;
        std::shared_ptr<Engine::UI::Text> UpgradeTimeText, CostTitleText;
        std::shared_ptr<Engine::GameObject> ActionButtons;
        std::shared_ptr<Engine::UI::Text> MaxLevelText;
        std::vector<std::shared_ptr<LevelUpgradeView>> LevelViews;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> UpgradeHighlight;
    };
    // Overwrites each reference, so a part left empty clears the earlier one.
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<CampBuildingUpgradeView> type);

private:
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::Transform> _materialUpgradeViewContainer;
    // Shared and not weak, so the view itself keeps the template alive.
    std::shared_ptr<Engine::ObjectTemplate> _upgradeMaterialViewTemplate;
    std::weak_ptr<Modules::BaseUI::ConfirmTextButton> _upgradeButton;
    std::weak_ptr<Modules::BaseUI::SimpleTextButton> _storeButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _closeButton;
    std::weak_ptr<Engine::Transform> _rewardUpgradeViewContainer;
    std::shared_ptr<Engine::ObjectTemplate> _buildingUpgradeTextViewTemplate;
    std::weak_ptr<Engine::UI::Text> _upgradeTimeText;
    std::weak_ptr<Engine::UI::Text> _costTitleText;
    std::weak_ptr<Engine::GameObject> _actionButtons;
    std::weak_ptr<Engine::UI::Text> _maxLevelText;
    // The index is the slot in the strip, counted from 0, and not a level number.
    std::vector<std::weak_ptr<LevelUpgradeView>> _levelUpgradeViews;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _upgradeHighlightComponent;
};

} // namespace Game::Meta
