#pragma once

#include "Game/Meta/Inventory/Items/InventoryItem.h"

namespace Game::Meta {

class Inventory;
class InventoryItemsList;

// A plain adder without stacking; the inventory does not use it. Its capacity test is strict,
// so an inventory without a limit (-1) takes nothing through it.
class InventoryItemAdder {
public:
    explicit InventoryItemAdder(Inventory& inventory) : _inventory(inventory) {}

    bool IsEnoughCapacity() const;
    void AddItem(const InventoryItemPtr& item);
    // One clone per Loot, whatever its count.
    void AddItems(const InventoryItemsList& list);

private:
    Inventory& _inventory;
};

} // namespace Game::Meta
