/*
 * Builders and readers shared by the inventory tests. Items are made as bare prototypes,
 * optionally turned into stacks or wrapped in a config, and then put into an inventory made here.
 * Describe turns the inventory's content into one line of text, so a test can compare order, split
 * and counts in a single assertion. The stack helpers depend on each other: the Stackable flag and
 * the StackableComponent have to be present together.
 */
#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"

namespace InventoryTesting {

using namespace Game::Meta;

// Sets no components and no metadata, so both stay as a new item has them; the clone test relies
// on that.
inline InventoryItemPtr MakeItem(std::string id, InventoryItemType type = InventoryItemType::Resources,
                                 InventoryItemFlags flags = InventoryItemFlags::None) {
    auto item = std::make_shared<InventoryItem>();
    item->SetId(std::move(id));
    item->SetType(type);
    item->SetFlags(flags);
    return item;
}

// A stackable prototype: adding one of it yields `count` units, stacks hold `maxCount`.
inline InventoryItemPtr MakeStack(std::string id, int maxCount, int count = 1,
                                  InventoryItemType type = InventoryItemType::Resources,
                                  InventoryItemFlags flags = InventoryItemFlags::None) {
    // The flag is added to whatever the caller passes, so a stack made here cannot lack it.
    auto item = MakeItem(std::move(id), type, flags | InventoryItemFlags::Stackable);
    item->AddComponent(std::make_shared<StackableComponent>(maxCount, count));
    return item;
}

// The config holds the given prototype itself, not a copy of it.
inline InventoryItemConfigPtr MakeConfig(InventoryItemPtr prototype) {
    auto config = std::make_shared<InventoryItemConfig>();
    config->SetItem(std::move(prototype));
    return config;
}

// The item must have a StackableComponent, as the lookup result is dereferenced unchecked.
inline int StackCount(const InventoryItemPtr& item) { return item->GetComponent<StackableComponent>()->Count(); }

inline std::shared_ptr<Inventory> MakeInventory(int maxCount = Inventory::NO_LIMIT, bool infiniteStacks = false) {
    auto inventory = std::make_shared<Inventory>(infiniteStacks);
    inventory->SetSize(maxCount);
    return inventory;
}

// "A:5 A:3 B" for the entries of an inventory, plain entries without a count.
inline std::string Describe(const Inventory& inventory) {
    std::string text;
    for (const InventoryItemPtr& entry : inventory.Items()) {
        if (!text.empty()) text += ' ';
        text += entry->Id();
        // The flag decides whether a count is read, so a flagged entry needs the component too.
        // Two potion stacks of 5 and 3 give "potion:5 potion:3".
        if (entry->HasFlags(InventoryItemFlags::Stackable)) text += ':' + std::to_string(StackCount(entry));
    }
    return text;
}

} // namespace InventoryTesting
