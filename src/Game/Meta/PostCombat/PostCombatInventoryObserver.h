#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

// Copies what enters the player inventory into the mission's own inventory: a new entry counts one
// unit, a grown stack the difference. Losses are not recorded.
class PostCombatInventoryObserver : public virtual Engine::Object {
public:
    PostCombatInventoryObserver(InventoryPtr playerInventory, InventoryPtr postCombatInventory);
    ~PostCombatInventoryObserver() override;

    void Start();
    void Stop();

private:
    void OnItemAdded(InventoryItemPtr item);
    void OnItemCountChanged(InventoryItemPtr item, int oldCount, int newCount);

    InventoryPtr _playerInventory;
    InventoryPtr _postCombatInventory;
    bool _isListening = false;
};

} // namespace Game::Meta
