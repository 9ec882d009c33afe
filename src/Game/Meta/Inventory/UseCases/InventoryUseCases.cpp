/*
 * Moves items between inventories, turns salvage into ingredients and loads records into an
 * inventory. A transfer goes through the owner that the entry names: both sides are asked first,
 * then a unit leaves the owner and a clone enters the target. Emptying into the camp storage walks
 * a copied entry list and deletes the handled entries afterwards. Conversions and record loading
 * instantiate items from configs and hand the unit count to AddItemUnits. The class keeps no state
 * of its own, so results lie in the inventories and the ShopManager.
 */
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"

#include <algorithm>
#include <climits>

#include "Engine/Core/Exceptions.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/Inventory/Items/ConversionComponent.h"
#include "Game/Meta/Inventory/Items/HardCurrencyComponent.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"

namespace Game::Meta {

namespace {

// Units a conversion or a hard-currency entry is worth: its stack Count, else 1.
int UnitsOf(const InventoryItem& item) {
    // Looks only at the component, while TryGetItemCount also demands the Stackable flag.
    auto stack = item.GetComponent<StackableComponent>();
    return stack ? stack->Count() : 1;
}

// Multiplying in 64 bits keeps two ints from overflowing before the clamp: 70000 x 70000 =
// 4900000000 becomes 2147483647.
int ClampedProduct(int a, int b) {
    const long long product = static_cast<long long>(a) * static_cast<long long>(b);
    return static_cast<int>(std::clamp<long long>(product, INT_MIN, INT_MAX));
}

void AddIngredients(Inventory& inventory, const ConversionComponent& conversion, int units) {
    for (const InventoryItemIngredient& ingredient : conversion.Ingredients()) {
        // An ingredient with no config is skipped and the rest still count; 3 units with an Amount
        // of 4 add 12.
        if (!ingredient.ItemConfig) continue;
        inventory.AddItemUnits(ingredient.ItemConfig->InstantiateItem(), ClampedProduct(units, ingredient.Amount));
    }
}

} // namespace

int InventoryUseCases::GetItemCount(const InventoryItem& item) {
    int count = 0;
    // An entry that isn't stackable counts as 1, but a stackable one with an empty stack yields 0.
    return TryGetItemCount(item, count) ? count : 1;
}

// The count is 0 whenever the result is false, so a caller can't read a stale value.
bool InventoryUseCases::TryGetItemCount(const InventoryItem& item, int& count) {
    count = 0;
    if (!item.HasFlags(InventoryItemFlags::Stackable)) return false;
    auto stack = item.GetComponent<StackableComponent>();
    if (!stack) return false;
    count = stack->Count();
    return true;
}

bool InventoryUseCases::CopyItemTo(InventoryItemPtr item, const InventoryPtr& inventory) {
    if (!item || !inventory) return false;
    const InventoryPtr owner = item->Owner();
    if (inventory == owner) return false;
    // The item needs an owner that would let it go, although nothing is taken from it here;
    // TransferToCampStorage deletes the entry later on the strength of this check.
    if (!owner || !owner->CanRemove(item)) return false;
    if (!inventory->CanAddItem(item)) return false;
    inventory->AddItems(item, 1);
    return true;
}

bool InventoryUseCases::TransferItem(InventoryItemPtr item, const InventoryPtr& targetInventory) {
    const InventoryPtr owner = item ? item->Owner() : nullptr;
    if (!owner) {
        P::LogError("Owner inventory is null");
        return false;
    }
    if (!targetInventory) {
        P::LogError("Target inventory is null");
        return false;
    }
    if (targetInventory == owner) return false;
    InventoryItemPtr clone = item->Clone();
    // Both sides must agree before anything changes, so a refusal leaves both inventories as they
    // were.
    if (!owner->CanRemove(item) || !targetInventory->CanAddItem(item)) return false;
    // The clone stands for one unit, whatever count the source stack has.
    if (auto stack = clone->GetComponent<StackableComponent>()) stack->SetCount(1);
    // A stale entry (already gone from its owner) moves nothing.
    if (!owner->RemoveExistItem(item)) return false;
    targetInventory->AddItems(clone, 1);
    return true;
}

bool InventoryUseCases::TransferAllItems(InventoryItemPtr item, const InventoryPtr& targetInventory) {
    if (!item) return false;
    // Read once, because each transfer shrinks the stack: with 5 units, testing the live count
    // would stop the loop after 3.
    const int units = GetItemCount(*item);
    for (int i = 0; i < units; ++i) TransferItem(item, targetInventory);
    return units > 0;
}

bool InventoryUseCases::TransferAllItems(const InventoryPtr& ownerInventory, const InventoryPtr& targetInventory) {
    if (!ownerInventory) return true;
    // A copy of the list, since transfers take entries out of the owner while the loop runs.
    const std::vector<InventoryItemPtr> entries = ownerInventory->Items();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) TransferAllItems(*it, targetInventory);
    return true;
}

void InventoryUseCases::TransferToCampStorage(const InventoryPtr& playerInventory, const InventoryPtr& campStorage) {
    if (!playerInventory || !campStorage) {
        P::LogError("TransferToCampStorage: an inventory is null");
        return;
    }
    // Entries to delete once the loop is over; one that the storage refuses never gets here.
    std::vector<InventoryItemPtr> handled;
    const std::vector<InventoryItemPtr> entries = playerInventory->Items();
    for (const InventoryItemPtr& entry : entries) {
        // The component tests come before the type test, so currency and salvage are handled even
        // when typed None or Consumables. An entry with both components counts as currency only.
        if (entry->GetComponent<HardCurrencyComponent>()) {
            Shop::ShopManager::AddMoney(UnitsOf(*entry));
            handled.push_back(entry);
        } else if (auto conversion = entry->GetComponent<ConversionComponent>()) {
            AddIngredients(*campStorage, *conversion, UnitsOf(*entry));
            handled.push_back(entry);
        } else if (entry->Type() != InventoryItemType::None && entry->Type() != InventoryItemType::Consumables) {
            // What the storage did not take stays with the player.
            if (CopyItemTo(entry, campStorage)) handled.push_back(entry);
        }
    }
    for (const InventoryItemPtr& entry : handled) playerInventory->DeleteItem(entry);
}

void InventoryUseCases::ConverseItem(Inventory& inventory, InventoryItemPtr item) {
    if (!item) return;
    auto conversion = item->GetComponent<ConversionComponent>();
    if (!conversion) {
        P::LogError("Item don't have ConversionComponent: " + item->Id());
        return;
    }
    // The ingredients cover the units of the whole stack, so the entire entry goes afterwards.
    AddIngredients(inventory, *conversion, UnitsOf(*item));
    inventory.DeleteItem(item);
}

void InventoryUseCases::ConverseAllItemsInInventory(Inventory& inventory) {
    // Each entry present at the start is visited once, wherever conversions put the new ones.
    const std::vector<InventoryItemPtr> entries = inventory.Items();
    for (const InventoryItemPtr& entry : entries)
        if (entry->GetComponent<ConversionComponent>()) ConverseItem(inventory, entry);
}

void InventoryUseCases::AddToInventory(const std::vector<InventoryItemData>& data, Inventory& inventory) {
    // Stays null when there is no scene context or config service; each record is then logged and
    // skipped by the overload below.
    const ItemConfigService* configs = nullptr;
    if (auto context = Core::Player::GameContext::Instance()) {
        std::shared_ptr<Gameplay::GameConfigService> gameConfigs;
        if (Corvel::Contexts::GameContextAPI::TryGetGameConfigService(*context, gameConfigs) && gameConfigs)
            configs = gameConfigs->ItemConfigService.get();
    }
    AddToInventory(data, inventory, configs);
}

void InventoryUseCases::AddToInventory(const std::vector<InventoryItemData>& data, Inventory& inventory, const ItemConfigService* configs) {
    for (const InventoryItemData& record : data) {
        InventoryItemConfigPtr config = configs ? configs->GetItem(record.ItemId) : nullptr;
        if (!config) {
            P::LogError("Item config " + record.ItemId + " didn't find in item config service");
            continue;
        }
        inventory.AddItemUnits(config->InstantiateItem(), record.Count);
    }
}

std::vector<InventoryItemPtr> InventoryUseCases::GetSortedItems(const std::vector<InventoryItemPtr>& items, ItemsSortType itemsSortType) {
    // Sorts a copy, so the caller's list keeps its order. Quantities 3, 7, 3 come out as 7, 3, 3,
    // with the two threes in their former order.
    std::vector<InventoryItemPtr> sorted = items;
    switch (itemsSortType) {
    case ItemsSortType::Rarity:
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const InventoryItemPtr& a, const InventoryItemPtr& b) { return a->Rarity() > b->Rarity(); });
        return sorted;
    case ItemsSortType::Quantity:
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const InventoryItemPtr& a, const InventoryItemPtr& b) { return GetItemCount(*a) > GetItemCount(*b); });
        return sorted;
    }
    throw Engine::ArgumentOutOfRangeException("itemsSortType");
}

} // namespace Game::Meta
