/*
 * Moves items between an inventory and a craft: starting takes the ingredients, completing adds
 * the result, stopping gives the ingredients back, and Craft takes and adds in one go. The checks
 * only read the inventory. No state is kept about running crafts, so the caller must complete or
 * stop each started craft no more than once.
 */
#include "Game/Meta/Inventory/Craft/ItemCraftUseCases.h"

#include "Game/Utils/P.h"

namespace Game::Meta {

bool ItemCraftUseCases::StartCraft(Inventory& inventory, const InventoryItemReceipt& receipt) {
    // The whole recipe is checked before anything is removed, so a shortage of the second
    // ingredient does not cost the first.
    if (!CanCraft(inventory, receipt)) return false;
    for (const InventoryItemIngredient& ingredient : receipt.Ingredients) {
        // The same condition as in StopCraft, so what is given back matches what was taken.
        if (ingredient.Amount <= 0 || !ingredient.ItemConfig) continue;
        const InventoryItemPtr& prototype = ingredient.ItemConfig->Item();
        // One call per unit: an amount of 3 makes three calls.
        for (int i = 0; i < ingredient.Amount; ++i) inventory.RemovePrototypeItem(prototype);
    }
    return true;
}

void ItemCraftUseCases::CompleteCraft(Inventory& inventory, const InventoryItemReceipt& receipt) {
    if (receipt.ItemResult) inventory.AddItems(receipt.ItemResult->Item(), 1);
}

void ItemCraftUseCases::StopCraft(Inventory& inventory, const InventoryItemReceipt& itemReceipt) {
    for (const InventoryItemIngredient& ingredient : itemReceipt.Ingredients)
        if (ingredient.ItemConfig && ingredient.Amount > 0) inventory.AddItemUnits(ingredient.ItemConfig->Item(), ingredient.Amount);
}

bool ItemCraftUseCases::HasIngredient(const Inventory& inventory, const InventoryItemIngredient& ingredient, CraftCheckItemInfo& checkItemInfo) {
    // An ingredient without a configured item counts as 0 held, so any positive amount fails. The
    // info is filled in either way.
    const int held = ingredient.ItemConfig ? inventory.GetItemCount(ingredient.ItemConfig->Item()) : 0;
    checkItemInfo = CraftCheckItemInfo{ingredient.ItemConfig, held, ingredient.Amount};
    return held >= ingredient.Amount;
}

bool ItemCraftUseCases::CanCraft(const Inventory& inventory, const InventoryItemReceipt& receipt, CraftCheckInfo& checkInfo) {
    checkInfo = CraftCheckInfo{};
    bool canCraft = true;
    // Does not stop at the first shortage, so the info lists every ingredient; the overload
    // without info returns at once.
    for (const InventoryItemIngredient& ingredient : receipt.Ingredients) {
        CraftCheckItemInfo info;
        if (!HasIngredient(inventory, ingredient, info)) canCraft = false;
        checkInfo.ItemsInfo.push_back(std::move(info));
    }
    return canCraft;
}

bool ItemCraftUseCases::CanCraft(const Inventory& inventory, const InventoryItemReceipt& receipt, CraftCheckInfo& checkInfo, int count) {
    // Checks a multiplied copy, so the info shows the total cost: an amount of 3 for a count of 4
    // asks for 12. The copy lives until the call returns.
    return CanCraft(inventory, *receipt.Clone(count), checkInfo);
}

bool ItemCraftUseCases::CanCraft(const Inventory& inventory, const InventoryItemReceipt& receipt) {
    for (const InventoryItemIngredient& ingredient : receipt.Ingredients) {
        const int held = ingredient.ItemConfig ? inventory.GetItemCount(ingredient.ItemConfig->Item()) : 0;
        if (held < ingredient.Amount) return false;
    }
    return true;
}

bool ItemCraftUseCases::Craft(Inventory& inventory, const InventoryItemReceipt& receipt) {
    if (!CanCraft(inventory, receipt)) {
        const InventoryItemPtr result = receipt.ItemResult ? receipt.ItemResult->Item() : nullptr;
        P::Log("Not enough resources to craft " + (result ? result->Id() : std::string()));
        return false;
    }
    if (!StartCraft(inventory, receipt)) return false;
    // Adds a clone, so the recipe's own item is not the object handed to the inventory.
    if (receipt.ItemResult && receipt.ItemResult->Item()) inventory.AddItems(receipt.ItemResult->Item()->Clone(), 1);
    return true;
}

} // namespace Game::Meta
