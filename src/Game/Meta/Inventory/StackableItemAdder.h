#pragma once

#include <memory>
#include <vector>

#include "Game/Meta/Inventory/Items/InventoryItem.h"

namespace Game::Meta {

class Inventory;
class InventoryItemConfig;
class InventoryItemsList;
class StackableComponent;

// The inventory's adding rules: stackable prototypes fill existing stacks of their Id in list
// order before new stacks are opened; what does not fit is dropped.
class StackableItemAdder {
public:
    StackableItemAdder(Inventory& inventory, bool isInfinityMaxCount) : _inventory(inventory), _isInfinityMaxCount(isInfinityMaxCount) {}

    // `count` times the prototype: a stackable one brings its own stack Count of units each time.
    void AddItemsByPrototype(const InventoryItemPtr& prototype, int count);
    // Exactly `units` units.
    void AddUnitsByPrototype(const InventoryItemPtr& prototype, int units);
    void AddAsCommon(const InventoryItemPtr& prototype, int count);
    void AddCommonItem(const InventoryItemPtr& prototype);
    void AddAsStackable(const InventoryItemPtr& prototype, int units);
    // The stack's new Count; `remaining` is lowered by what the stack took.
    static int IncrementValueInStack(StackableComponent& stack, int stackSize, int& remaining);
    void AddItem(const InventoryItemPtr& item);
    bool CanAddItem(const InventoryItem& item) const;
    bool IsEnoughCapacity() const;
    void TrySetMaxCount(StackableComponent& stack) const;

    void AddItems(const InventoryItemConfig& config, int count);
    // Stops at the first Loot the inventory cannot take.
    void AddItems(const InventoryItemsList& list);
    void AddItems(const std::vector<std::shared_ptr<InventoryItemConfig>>& configs);
    void AddItems(const std::vector<InventoryItemPtr>& items);

    bool IsInfinityMaxCount() const noexcept { return _isInfinityMaxCount; }

private:
    Inventory& _inventory;
    bool _isInfinityMaxCount;
};

} // namespace Game::Meta
