#pragma once

#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UseCases/PlayerInventoryObserver.h"

namespace Game::Meta {

// While an entry with a DamageComponent is in the player inventory, its value is a Sum member of
// the current weapon's damage stat (added on entry, removed from the weapon current on leaving).
class ItemDamageObserver : public PlayerInventoryObserver {
protected:
    void Subscribe(Inventory& inventory) override;
    void Unsubscribe(Inventory& inventory) override;

private:
    void OnItemAdded(InventoryItemPtr item);
    void OnItemRemoved(InventoryItemPtr item);
};

} // namespace Game::Meta
