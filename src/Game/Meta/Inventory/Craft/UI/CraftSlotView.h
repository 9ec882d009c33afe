/*
 * Holds the look of one queue card and reports its clicks, but knows nothing of the slot behind
 * it. CraftSlotsViewPresenter reads the slot and pushes the result in through the setters: the
 * condition and level texts for a locked slot, Clear for a free one, the recipe and its time for
 * an occupied one. Both signals pass the card itself, and the presenter looks up the slot from it
 * when a card is selected.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Inventory/Craft/InventoryItemReceipt.h"
#include "Game/Meta/Inventory/Craft/UI/ItemRarityComponent.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// The queue card of one craft slot: locked (its unlock level), free, or crafting a recipe with
// its remaining time. The speed-up button shows on occupied cards and works on the selected one.
class CraftSlotView : public Modules::BaseUI::SimpleButton {
public:
    Engine::Signal<std::shared_ptr<CraftSlotView>> OnViewClicked;
    Engine::Signal<std::shared_ptr<CraftSlotView>> OnSpeedUpClicked;

    // Only stored here: the presenter writes it with each update of an occupied card and reads it
    // back when the speed-up popup opens.
    bool CanWatchAds() const noexcept { return _canWatchAds; }
    void SetCanWatchAds(bool canWatchAds) noexcept { _canWatchAds = canWatchAds; }
    // The recipe last shown; kept when the slot becomes free.
    const InventoryItemReceiptPtr& ItemReceipt() const noexcept { return _itemReceipt; }
    bool IsSelected() const noexcept { return _isSelected; }
    bool IsFreeLook() const noexcept { return _isFreeLook; }

    void Select();
    void Unselect();
    // The free look.
    void Clear();
    void SetItemReceipt(const InventoryItemReceiptPtr& receipt);
    void SetUnlockState(bool isUnlocked);
    void SetUpgradeConditionText(const std::string& text);
    void SetBuildingLevelText(const std::string& text);
    void SetRemainingText(const std::string& text);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetName(const std::string& text);
    void ShowSpeedUpButton();
    void HideSpeedUpButton();

    static void Register(Engine::TypeBuilder<CraftSlotView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() override;

private:
    std::shared_ptr<CraftSlotView> Self();
    void OnSpeedUpButtonClicked();

    bool _canWatchAds = false;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Text> _remainingText;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _speedUpButton;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    ItemRarityComponent _itemRarityComponent;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _freeComponent;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _unlockComponent;
    std::weak_ptr<Engine::UI::Text> _upgradeCondition;
    std::weak_ptr<Engine::UI::Text> _buildingLevelText;
    // May belong to a craft that has ended, so the presenter compares it with the slot's recipe
    // before it speeds anything up.
    InventoryItemReceiptPtr _itemReceipt;
    bool _isSelected = false;
    // Starts true, so the first occupied update writes the recipe.
    bool _isFreeLook = true;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedSpeedUp;
};

using CraftSlotViewPtr = std::shared_ptr<CraftSlotView>;

} // namespace Game::Meta
