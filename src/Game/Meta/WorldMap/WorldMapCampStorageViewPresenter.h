/*
 * Holds the state behind a list of item cards: the inventory being shown, the inventory that
 * receives transfers, the cards themselves, and the selected category and card. Construct brings
 * in the two inventories and Wire the scene parts, while the click and count handlers are the
 * entry points for user input and inventory changes. The handlers share the selection and the card
 * list, so a change to one has to be weighed against the others.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/UI/ItemCard.h"
#include "Game/Meta/Camp/UI/ItemTabsView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

// The camp-storage side of the map's transfer panel: one category at a time, take one unit or
// take everything into the player inventory.
class WorldMapCampStorageViewPresenter : public virtual Engine::Object {
public:
    ~WorldMapCampStorageViewPresenter() override;

    void Construct(InventoryPtr storage, InventoryPtr targetInventory);
    void OnStartGame();
    void OnFinishGame();
    void OpenInventory();
    void ShowItems(InventoryItemType type);
    void AddViews(const std::vector<InventoryItemPtr>& items);
    void AddView(const InventoryItemPtr& item);
    void SetView(ItemCard& card, const InventoryItemPtr& item);
    void TrySelectFirstItem();
    void OnItemTypeSelected(InventoryItemType type);
    // The card comes in by value, so it stays alive until the handler returns even if _cards is
    // emptied in the meantime.
    void OnItemCardClicked(std::shared_ptr<ItemCard> card);
    void OnTakeButtonClicked();
    void OnTakeAllButtonClicked();
    void OnCountChanged(int count);
    void OnItemCountChanged(InventoryItemPtr item, int oldCount, int newCount);

    InventoryItemType SelectedItemType() const noexcept { return _selectedItemType; }
    // This is a reference to the member itself, so it follows later selection changes; copy the
    // pointer to keep hold of one particular card.
    const std::shared_ptr<ItemCard>& SelectedItemCard() const noexcept { return _selectedItemCard; }
    const std::vector<std::shared_ptr<ItemCard>>& Cards() const noexcept { return _cards; }

    struct Parts {
        std::shared_ptr<Meta::ItemTabsView> Tabs;
        std::shared_ptr<Engine::Transform> ItemCardContainer;
        std::shared_ptr<Engine::ObjectTemplate> ItemCardTemplate;
        std::shared_ptr<Engine::UI::Text> NoItemTypeText;
        std::shared_ptr<Modules::BaseUI::BaseButton> TakeOneButton, TakeAllButton;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<WorldMapCampStorageViewPresenter> type);

private:
    static std::string CountText(const InventoryItem& item);
    void RemoveAllCards();

    // The view parts are held weakly and have to be owned elsewhere; lock each one and expect null
    // once its owner has let go.
    std::weak_ptr<ItemTabsView> _itemTabsView;
    std::weak_ptr<Engine::Transform> _itemCardContainer;
    std::shared_ptr<Engine::ObjectTemplate> _itemCardTemplate;
    std::weak_ptr<Engine::UI::Text> _noItemTypeText;
    std::weak_ptr<Modules::BaseUI::BaseButton> _takeOneButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _takeAllButton;
    InventoryPtr _inventory;
    InventoryPtr _targetTransferInventory;
    std::vector<std::shared_ptr<ItemCard>> _cards;
    // This is a second owning reference next to the one in _cards, so a card is released only when
    // both have dropped it.
    std::shared_ptr<ItemCard> _selectedItemCard;
    InventoryItemType _selectedItemType = InventoryItemType::Consumables;
    bool _isStarted = false;
};

} // namespace Game::Meta
