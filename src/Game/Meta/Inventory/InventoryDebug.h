#pragma once

#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// A tester's tool on the player inventory: add, remove and consume clones of a config's prototype.
class InventoryDebug : public virtual Corvel::Contexts::IInitSystem {
public:
    // The inventory under GameContextAPI.Inventory.
    void Init(Corvel::Contexts::IContext& context) override;
    void Init(InventoryPtr inventory) { _inventory = std::move(inventory); }

    void AddItem(const InventoryItemConfig& config) { AddItems(config, 1); }
    void AddItems(const InventoryItemConfig& config, int count);
    void RemoveItem(const InventoryItemConfig& config);
    void ConsumeItem(const InventoryItemConfig& config);

private:
    InventoryPtr _inventory;
};

} // namespace Game::Meta
