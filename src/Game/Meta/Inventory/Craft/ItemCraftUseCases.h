#pragma once

#include "Game/Meta/Inventory/Craft/CraftCheckInfo.h"
#include "Game/Meta/Inventory/Craft/InventoryItemReceipt.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

// Crafting against an inventory (the camp storage).
class ItemCraftUseCases {
public:
    // Takes the ingredients, one unit at a time, only when all are there (false and nothing
    // taken when short).
    static bool StartCraft(Inventory& inventory, const InventoryItemReceipt& receipt);
    // One add of the result prototype.
    static void CompleteCraft(Inventory& inventory, const InventoryItemReceipt& receipt);
    // Gives back exactly the units StartCraft took, whatever the prototypes' stack counts.
    static void StopCraft(Inventory& inventory, const InventoryItemReceipt& itemReceipt);
    static bool HasIngredient(const Inventory& inventory, const InventoryItemIngredient& ingredient, CraftCheckItemInfo& checkItemInfo);
    // Every ingredient is checked and listed, also after a shortfall.
    static bool CanCraft(const Inventory& inventory, const InventoryItemReceipt& receipt, CraftCheckInfo& checkInfo);
    // The same for `count` crafts at once.
    static bool CanCraft(const Inventory& inventory, const InventoryItemReceipt& receipt, CraftCheckInfo& checkInfo, int count);
    // Stops at the first shortfall.
    static bool CanCraft(const Inventory& inventory, const InventoryItemReceipt& receipt);
    // At once, without slot or time.
    static bool Craft(Inventory& inventory, const InventoryItemReceipt& receipt);
};

} // namespace Game::Meta
