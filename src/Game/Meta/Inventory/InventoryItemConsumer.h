#pragma once

#include "Game/Meta/Inventory/Items/InventoryItem.h"

namespace Game::Meta {

class Inventory;

// Consuming: one unit of a Consumable entry leaves, then OnItemConsumed.
class InventoryItemConsumer {
public:
    explicit InventoryItemConsumer(Inventory& inventory) : _inventory(inventory) {}

    bool CanConsume(const InventoryItem& item) const;
    bool Consume(InventoryItemPtr entry);

private:
    Inventory& _inventory;
};

} // namespace Game::Meta
