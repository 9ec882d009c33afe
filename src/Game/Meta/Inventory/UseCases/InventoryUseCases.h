#pragma once

#include <string_view>
#include <vector>

#include "Game/Meta/Camp/CampBuildings/Storage/InventoryItemData.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UseCases/ItemsSortType.h"

namespace Game::Meta {

class ItemConfigService;

// Moving items between inventories (one unit at a time, the target gets clones), emptying the
// mission inventory into the camp storage, loading from save records, sorting.
class InventoryUseCases {
public:
    static bool IsEquals(const InventoryItem& item, const InventoryItem& otherItem) { return item.Id() == otherItem.Id(); }
    static bool IsEquals(const InventoryItem& item, std::string_view itemId) { return item.Id() == itemId; }

    // The units of that one entry: its stack Count, else 1.
    static int GetItemCount(const InventoryItem& item);
    static bool TryGetItemCount(const InventoryItem& item, int& count);

    // A copy of the whole entry into `inventory`; the source is not changed.
    static bool CopyItemTo(InventoryItemPtr item, const InventoryPtr& inventory);
    // One unit of that entry from its owner into the target.
    static bool TransferItem(InventoryItemPtr item, const InventoryPtr& targetInventory);
    // As many single-unit transfers as the entry holds units.
    static bool TransferAllItems(InventoryItemPtr item, const InventoryPtr& targetInventory);
    // Every entry of the owner, last first.
    static bool TransferAllItems(const InventoryPtr& ownerInventory, const InventoryPtr& targetInventory);

    // Hard currency to the wallet, salvage into materials, everything but None and Consumables
    // copied; the handled entries then leave the player inventory.
    static void TransferToCampStorage(const InventoryPtr& playerInventory, const InventoryPtr& campStorage);

    // Replaces an entry that carries a ConversionComponent by its ingredients.
    static void ConverseItem(Inventory& inventory, InventoryItemPtr item);
    static void ConverseAllItemsInInventory(Inventory& inventory);

    // Adds each record's units of its item config (the current scene's item config service).
    static void AddToInventory(const std::vector<InventoryItemData>& data, Inventory& inventory);
    static void AddToInventory(const std::vector<InventoryItemData>& data, Inventory& inventory, const ItemConfigService* configs);

    // Stable; descending by rarity or by units.
    static std::vector<InventoryItemPtr> GetSortedItems(const std::vector<InventoryItemPtr>& items, ItemsSortType itemsSortType);
};

} // namespace Game::Meta
