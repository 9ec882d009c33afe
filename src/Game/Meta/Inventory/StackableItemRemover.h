#pragma once

#include "Game/Meta/Inventory/Items/InventoryItem.h"

namespace Game::Meta {

class Inventory;

// The inventory's removal rules: one unit of a given entry, or of the last entry of an Id.
class StackableItemRemover {
public:
    explicit StackableItemRemover(Inventory& inventory) : _inventory(inventory) {}

    // False for an object that is not an entry of this inventory.
    bool RemoveExistItem(InventoryItemPtr entry);
    bool RemovePrototypeItem(InventoryItemPtr prototype);
    bool RemoveItem(InventoryItemPtr entry);
    bool RemoveAsStackable(InventoryItemPtr entry);
    bool RemoveAsInstance(InventoryItemPtr entry);
    // Takes that object out, whatever its Count; false (no event) when it is not an entry.
    bool Remove(InventoryItemPtr entry);
    bool CanRemove(const InventoryItem& item) const;

private:
    Inventory& _inventory;
};

} // namespace Game::Meta
