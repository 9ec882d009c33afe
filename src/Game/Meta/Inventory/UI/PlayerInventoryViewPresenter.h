#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

// The presenter of the player inventory screen. This holds what the scene inventories use: the
// loot object shown with its name key, and the close event. The screen itself binds to them.
class PlayerInventoryViewPresenter : public virtual Engine::Object {
public:
    // Raised when the loot panel closes.
    Engine::Signal<> OnCloseInventory;

    void OpenLootObject(InventoryPtr inventory, std::string nameLocalizationKey);
    // Forgets the loot object and raises OnCloseInventory.
    void CloseLootObject();

    const InventoryPtr& LootInventory() const noexcept { return _lootInventory; }
    const std::string& LootNameLocalizationKey() const noexcept { return _lootNameKey; }

private:
    InventoryPtr _lootInventory;
    std::string _lootNameKey;
};

} // namespace Game::Meta
