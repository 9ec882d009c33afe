/*
 * Holds the recipe data and the state of a single slot. Loading finds recipes by Id in the
 * catalogue, while the service keeps the growing list on offer, fed from the per-level lists. A
 * slot turns occupied through SetReceipt and free through Clear; both silently do nothing while it
 * is locked, so its availability has to be decided first.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Inventory/Craft/CraftSlot.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptConfigsService.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptsLevelConfigs.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptsService.h"
#include "Game/Meta/Inventory/Craft/InventoryItemReceipt.h"

namespace Game::Meta {

// Only the amounts are multiplied: 3 units with a multiplier of 4 become 12, while the craft time
// and the single result stay the same. The result's item is cloned too, so the copy does not share
// it with the recipe.
InventoryItemReceiptPtr InventoryItemReceipt::Clone(int ingredientMultiplier) const {
    auto clone = std::make_shared<InventoryItemReceipt>();
    clone->ReceiptType = ReceiptType;
    clone->CraftTime = CraftTime;
    if (ItemResult) {
        clone->ItemResult = std::make_shared<InventoryItemConfig>();
        if (ItemResult->Item()) clone->ItemResult->SetItem(ItemResult->Item()->Clone());
    }
    clone->Ingredients.reserve(Ingredients.size());
    for (const InventoryItemIngredient& ingredient : Ingredients) {
        // Multiplied on a copy, because the recipe is shared and must keep its own amounts.
        InventoryItemIngredient multiplied = ingredient;
        multiplied.SetCount(ingredient.Amount * ingredientMultiplier);
        clone->Ingredients.push_back(multiplied);
    }
    return clone;
}

void InventoryItemReceipt::Register(Engine::TypeBuilder<InventoryItemReceipt> type) {
    type.Field("Id", &InventoryItemReceipt::Id)
        .Field("ItemResult", &InventoryItemReceipt::ItemResult)
        .Field("Ingredients", &InventoryItemReceipt::Ingredients)
        .Field("ReceiptType", &InventoryItemReceipt::ReceiptType)
        .Field("CraftTime", &InventoryItemReceipt::CraftTime);
}

bool CraftingReceiptConfigsService::TryGetReceipt(std::string_view id, InventoryItemReceiptPtr& receipt) const {
    // Empty entries are skipped, and of two recipes with the same Id the earlier one wins.
    for (const InventoryItemReceiptPtr& candidate : Receipts)
        if (candidate && candidate->Id == id) {
            receipt = candidate;
            return true;
        }
    // A miss resets the output, so the caller never goes on with a recipe from an earlier lookup.
    receipt = nullptr;
    return false;
}

void CraftingReceiptConfigsService::Register(Engine::TypeBuilder<CraftingReceiptConfigsService> type) {
    type.Field("Receipts", &CraftingReceiptConfigsService::Receipts);
}

void CraftingReceiptsLevelConfigs::Register(Engine::TypeBuilder<CraftingReceiptsLevelConfigs> type) {
    type.Field("Receipts", &CraftingReceiptsLevelConfigs::Receipts);
}

void CraftingReceiptsService::AddReceipts(const std::vector<InventoryItemReceiptPtr>& receipts) {
    Receipts.insert(Receipts.end(), receipts.begin(), receipts.end());
}

void CraftingReceiptsService::AddLevelReceipts(int level) {
    if (!_receiptsLevelConfigs) return;
    const auto& levels = _receiptsLevelConfigs->Receipts;
    // Checked before the subtraction and the cast, since level 0 would turn into a huge index.
    if (level < 1 || level > static_cast<int>(levels.size())) return;
    AddReceipts(levels[static_cast<std::size_t>(level - 1)].List);
}

void CraftingReceiptsService::Register(Engine::TypeBuilder<CraftingReceiptsService> type) {
    type.Field("Receipts", &CraftingReceiptsService::Receipts).Field("receiptsLevelConfigs", &CraftingReceiptsService::_receiptsLevelConfigs);
}

// Callers get no sign that a locked slot refused the recipe, so those that must know test
// IsAvailable first, as the save loader does.
void CraftSlot::SetReceipt(const InventoryItemReceiptPtr& receipt) {
    if (!_isAvailable) return;
    ItemReceipt = receipt;
    IsFree = false;
    RemainingTime = receipt ? receipt->CraftTime : 0.0f;
}

// RemainingTime keeps its old value; it means nothing in a free slot, and the next SetReceipt
// overwrites it.
void CraftSlot::Clear() {
    if (!_isAvailable) return;
    ItemReceipt = nullptr;
    IsFree = true;
}

static const Engine::TypeRegistration<InventoryItemReceipt> s_receipt{"Game::Meta::InventoryItemReceipt"};
static const Engine::TypeRegistration<InventoryItemReceipts> s_receipts{"Game::Meta::InventoryItemReceipts", [](auto type) {
    type.Field("List", &InventoryItemReceipts::List);
}};
static const Engine::TypeRegistration<CraftingReceiptConfigsService> s_catalogue{"Game::Meta::CraftingReceiptConfigsService"};
static const Engine::TypeRegistration<CraftingReceiptsLevelConfigs> s_levels{"Game::Meta::CraftingReceiptsLevelConfigs"};
static const Engine::TypeRegistration<CraftingReceiptsService> s_service{"Game::Meta::CraftingReceiptsService"};

} // namespace Game::Meta
