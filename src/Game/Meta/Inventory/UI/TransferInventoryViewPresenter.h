#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/InventoryItemPresenter.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

// A panel showing one inventory whose items can be taken, one unit or all, into a target.
class TransferInventoryViewPresenter : public virtual Engine::Object {
public:
    Engine::Signal<InventoryItemPtr> OnInventoryItemRemoved;

    ~TransferInventoryViewPresenter() override;

    virtual void OnStartGame();
    virtual void OnFinishGame();

    // Binds the panel to another inventory; the former one no longer reaches it.
    void Construct(const InventoryPtr& inventory, const std::string& inventoryNameLocalizationKey);
    void ConstructTargetInventory(const InventoryPtr& target) { _targetTransferInventory = target; }
    void OpenInventory();
    void HideInventory();
    void HideInventoryImmediately();
    bool HasItems() const { return _inventory && _inventory->HasItems(); }
    // Only a card that shows an entry the bound inventory still holds is selected.
    void TrySelectFirstItem();
    void OnItemCardClicked(InventoryView::CardPtr card);
    void OnTakeButtonClicked();
    void OnTakeAllButtonClicked();

    const InventoryPtr& Inventory() const noexcept { return _inventory; }
    const InventoryPtr& TargetInventory() const noexcept { return _targetTransferInventory; }
    std::shared_ptr<ItemCard> SelectedItemCard() const { return _selectedItemCard.lock(); }
    std::shared_ptr<InventoryView> View() const { return _inventoryView.lock(); }

    struct Parts {
        std::shared_ptr<InventoryView> View;
        std::shared_ptr<Modules::BaseUI::BaseButton> TakeButton, TakeAllButton;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<TransferInventoryViewPresenter> type);

protected:
    virtual void OnItemSelect(InventoryItemPtr) {}
    virtual void OnItemMiss() {}

private:
    void OnItemRemoved(InventoryItemPtr item);
    void OnItemAdded(InventoryItemPtr item);
    void SetButtonsShown(bool shown);
    bool HoldsEntry(const std::shared_ptr<ItemCard>& card) const;

    std::weak_ptr<InventoryView> _inventoryView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _takeButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _takeAllButton;
    InventoryPtr _targetTransferInventory;
    InventoryPtr _inventory;
    std::weak_ptr<ItemCard> _selectedItemCard;
    InventoryItemPresenter _itemPresenter;
    std::string _inventoryName;
    // The view and buttons the start bound, so the finish unbinds those.
    std::weak_ptr<InventoryView> _boundView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundTake, _boundTakeAll;
};

} // namespace Game::Meta
