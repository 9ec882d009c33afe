/*
 * Answers questions about an inventory without changing it. Flag, presence and count checks are
 * passed on to the item or the inventory, while the searches walk Items() in its own order.
 * TryFindItem by item narrows to the Id overload, which runs FindFirstItem with an Id predicate.
 * Each search writes `found` on a hit and on a miss, where it becomes null, so a caller need not
 * clear it first.
 */
#pragma once

#include <string_view>

#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Meta {

// Look-ups over an inventory's entries; every comparison is by Id.
class InventoryExtensions {
public:
    // Every bit of `flags` is set on the item (on the config's prototype).
    static bool FlagsExists(const InventoryItem& item, InventoryItemFlags flags) { return item.HasFlags(flags); }
    // A config without a prototype gives false even for None, whereas a present item gives true
    // for None, since (value & 0) == 0.
    static bool FlagsExists(const InventoryItemConfig& config, InventoryItemFlags flags) {
        return config.Item() && config.Item()->HasFlags(flags);
    }

    static bool HasItem(const Inventory& inventory, const InventoryItemPtr& item) { return inventory.CanRemove(item); }
    static bool HasItems(const Inventory& inventory, const InventoryItemPtr& item, int count) {
        return inventory.GetItemCount(item) >= count;
    }

    template <class Predicate>
    static bool FindFirstItem(const Inventory& inventory, Predicate&& predicate, InventoryItemPtr& found) {
        for (const InventoryItemPtr& entry : inventory.Items())
            if (predicate(entry)) {
                found = entry;
                return true;
            }
        found = nullptr;
        return false;
    }

    template <class Predicate>
    static bool FindLastItem(const Inventory& inventory, Predicate&& predicate, InventoryItemPtr& found) {
        // Cleared first because the loop writes only on a match. There is no early exit: with
        // matches at positions 1 and 3, the entry at 3 overwrites the one at 1.
        found = nullptr;
        for (const InventoryItemPtr& entry : inventory.Items())
            if (predicate(entry)) found = entry;
        return found != nullptr;
    }

    static bool TryFindItem(const Inventory& inventory, const InventoryItemPtr& item, InventoryItemPtr& found) {
        if (!item) {
            found = nullptr;
            return false;
        }
        return TryFindItem(inventory, item->Id(), found);
    }
    static bool TryFindItem(const Inventory& inventory, std::string_view itemId, InventoryItemPtr& found) {
        // FindFirstItem writes `found` only after its last predicate call, so `itemId` may view
        // the Id of the item that `found` held on entry.
        return FindFirstItem(inventory, [itemId](const InventoryItemPtr& entry) { return entry->Id() == itemId; }, found);
    }
};

} // namespace Game::Meta
