#pragma once

#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UseCases/PlayerInventoryObserver.h"

namespace Game::Meta {

// A consumed item with a HealComponent adds its value to the player's hit points, never past
// the player's maximum hit points.
class ItemHealingObserver : public PlayerInventoryObserver {
protected:
    void Subscribe(Inventory& inventory) override;
    void Unsubscribe(Inventory& inventory) override;

private:
    void OnItemConsumed(InventoryItemPtr item);
};

} // namespace Game::Meta
