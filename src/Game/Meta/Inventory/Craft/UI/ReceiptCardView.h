/*
 * Pairs one recipe with the widgets that display it and reports clicks together with the card
 * itself. A listener therefore gets the card as a shared pointer and can read its recipe through
 * ItemReceipt without looking it up. The text, icon and selection widgets are held weakly and may
 * expire before the card.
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

// The card of one offered recipe: the result's icon, name and rarity colour.
class ReceiptCardView : public Modules::BaseUI::SimpleButton {
public:
    Engine::Signal<std::shared_ptr<ReceiptCardView>> OnViewClicked;

    const InventoryItemReceiptPtr& ItemReceipt() const noexcept { return _itemReceipt; }
    bool IsSelected() const noexcept { return _isSelected; }

    void SetReceipt(const InventoryItemReceiptPtr& receipt);
    void Select();
    void Unselect();
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetNameText(const std::string& text);

    static void Register(Engine::TypeBuilder<ReceiptCardView> type);

protected:
    void OnButtonClick() override;

private:
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    // Held by value, so it exists as long as the card and needs no null check of its own.
    ItemRarityComponent _itemRarityComponent;
    // Null until a recipe is set.
    InventoryItemReceiptPtr _itemReceipt;
    bool _isSelected = false;
};

using ReceiptCardViewPtr = std::shared_ptr<ReceiptCardView>;

} // namespace Game::Meta
