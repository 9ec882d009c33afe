/*
 * Declares a button that shows one inventory item and reports clicks with itself as the argument.
 * A list view attaches through the two-argument SetItem, and Show and Hide switch click reporting
 * on and off.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// The card of one item in every inventory list: icon, rarity colour, count badge, selection.
class ItemCard : public Modules::BaseUI::SimpleButton {
public:
    // The list view's handler of its cards' clicks.
    using ViewClickHandler = Engine::Action<std::shared_ptr<ItemCard>>;

    // Raised from OnClick, which is bound only between Show and Hide.
    Engine::Signal<std::shared_ptr<ItemCard>> OnViewClicked;

    ~ItemCard() override;

    const InventoryItemPtr& Item() const noexcept { return _item; }
    // A flag set by SetItem, SetHasItemView and SetFill; it isn't derived from Item() being
    // non-null.
    bool IsFill() const noexcept { return _isFill; }
    ItemRarity Rarity() const noexcept { return _rarity; }

    // Binds its own click once, then shows.
    void Show() override;
    void Hide() override;
    void OnClick();
    void Select();
    void Unselect();
    void SetHasItemView(bool hasItem);
    // Leaves the look alone; use SetHasItemView to change both.
    void SetFill(bool isFill) noexcept { _isFill = isFill; }
    // Moves its click reports from the previous list view to this one, then SetItem(item).
    void SetItem(const InventoryItemPtr& item, const ViewClickHandler& inventoryView);
    // The override point for derived cards, as the two-argument overload ends here. Overriding it
    // hides that overload by name unless the derived class adds a using declaration.
    virtual void SetItem(const InventoryItemPtr& item);
    void SetRarity(ItemRarity rarity);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    // The badge only above 1.
    virtual void SetItemCount(int count);
    virtual void SetCountText(const std::string& text);

    // The parts Wire takes to set up a card from code.
    struct Parts {
        std::shared_ptr<Engine::UI::Text> CountText;
        std::shared_ptr<Engine::UI::Image> Icon, RarityImage;
        std::shared_ptr<Engine::GameObject> ItemCountView;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> SelectableComponent, DisableComponent;
        std::shared_ptr<Meta::ItemViewRarityConfig> RarityConfig;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<ItemCard> type);

protected:
    // Lets derived cards reach the count text without exposing the field.
    std::shared_ptr<Engine::UI::Text> CountText() const;

private:
    std::shared_ptr<ItemCard> Self();

    // Weak, so the card doesn't keep scene objects alive and each use has to check them.
    std::weak_ptr<Engine::UI::Text> _countText;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Image> _rarityImage;
    std::weak_ptr<Engine::GameObject> _itemCountView;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _disableComponent;
    // Held strongly, unlike the scene parts, so it lives at least as long as the card.
    std::shared_ptr<Meta::ItemViewRarityConfig> _rarityConfig;
    InventoryItemPtr _item;
    bool _isFill = false;
    ItemRarity _rarity = ItemRarity::Common;
    // Kept so that the exact same handler can be unsubscribed when the card moves to another list.
    ViewClickHandler _inventoryView;
    // True while OnClick is subscribed to the button's click; it says nothing about whether the
    // button is interactable.
    bool _canClick = false;
};

} // namespace Game::Meta
