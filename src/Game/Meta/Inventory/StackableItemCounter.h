#pragma once

#include "Game/Meta/Inventory/Items/InventoryItem.h"

namespace Game::Meta {

class Inventory;

// Total units of an Id: stack Counts plus one per plain entry.
class StackableItemCounter {
public:
    explicit StackableItemCounter(const Inventory& inventory) : _inventory(inventory) {}

    int GetItemCount(const InventoryItem& item) const;

private:
    const Inventory& _inventory;
};

} // namespace Game::Meta
