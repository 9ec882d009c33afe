#pragma once

#include <memory>

#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"

namespace Engine {
class Object;
} // namespace Engine

namespace Game::Meta {

// Keeps an InventoryView in step with an Inventory: entries added, removed and recounted, and
// in fill-empty mode a fixed grid of MaxCount slots where entries keep their places.
class InventoryItemPresenter {
public:
    InventoryItemPresenter() = default;
    InventoryItemPresenter(const InventoryItemPresenter&) = delete;
    InventoryItemPresenter& operator=(const InventoryItemPresenter&) = delete;
    ~InventoryItemPresenter();

    const InventoryPtr& Inventory() const noexcept { return _inventory; }
    const std::shared_ptr<InventoryView>& View() const noexcept { return _inventoryView; }

    // Rebinding first lets go of the inventory bound before.
    void Init(const InventoryPtr& inventory, const std::shared_ptr<InventoryView>& view);
    void Enable();
    void Dispose();
    void Dispose(const Engine::Object& context);

    bool IsUseEmpty() const;
    void InitEmptyViews();
    void OnItemAdded(InventoryItemPtr item);
    void OnItemRemoved(InventoryItemPtr item);
    void OnItemCountChanged(InventoryItemPtr item, int oldCount, int newCount);
    void OnSizeChanged(int size);

    bool IsFillEmpty() const noexcept { return _isFillEmpty; }
    void SetIsFillEmpty(bool value) noexcept { _isFillEmpty = value; }
    void SetFillEmpty(bool value) noexcept { _isFillEmpty = value; }
    void SetIgnoreType(InventoryItemType type) noexcept {
        _ignoredType = type;
        _isIgnored = true;
    }

private:
    bool _isFillEmpty = false;
    InventoryPtr _inventory;
    std::shared_ptr<InventoryView> _inventoryView;
    InventoryItemType _ignoredType = InventoryItemType::Resources;
    bool _isIgnored = false;
    bool _init = false;
};

} // namespace Game::Meta
