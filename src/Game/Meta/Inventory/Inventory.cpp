/*
 * Implements the item container and the helpers that change it. Inventory is the entry point: it
 * checks arguments, passes the work to its adder, remover, counter or consumer, and often raises
 * OnCountChanged afterwards. The helpers edit the same entry list through MutableItems and report
 * each change back through the Notify methods, after the list or stack has been updated. Items are
 * matched by Id when a prototype is given, but by object identity when an existing entry is given.
 */
#include "Game/Meta/Inventory/Inventory.h"

#include <algorithm>
#include <climits>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Inventory/InventoryItemAdder.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/InventoryItemsList.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"

namespace Game::Meta {

namespace {

bool SameId(const InventoryItem& a, const InventoryItem& b) { return a.Id() == b.Id(); }

// The stack of an entry that counts as stackable: flag and component.
StackableComponent* StackOf(const InventoryItem& item) {
    // Without the flag an item is handled as a plain one even if it has a stack component. The
    // returned pointer does not own the component, so use it only while the item is held.
    if (!item.HasFlags(InventoryItemFlags::Stackable)) return nullptr;
    return item.GetComponent<StackableComponent>().get();
}

int ClampedProduct(int a, int b) {
    // Multiplied in 64 bits because the int product could overflow: 100000 * 100000 is
    // 10000000000, which is held to 2147483647.
    const long long product = static_cast<long long>(a) * static_cast<long long>(b);
    return static_cast<int>(std::clamp<long long>(product, INT_MIN, INT_MAX));
}

} // namespace

// --- Inventory

Inventory::Inventory(bool isMaxCountInfinity)
    : _maxCount(std::make_shared<Corvel::Elements::ReactiveInt>(NO_LIMIT)),
      _adder(*this, isMaxCountInfinity),
      _remover(*this),
      _counter(*this),
      _consumer(*this) {}

// A null prototype adds nothing but still raises OnCountChanged. The number sent counts entries,
// not units, so topping up an existing stack reports the same number as before.
void Inventory::AddItems(const InventoryItemPtr& prototype, int count) {
    if (prototype) _adder.AddItemsByPrototype(prototype, count);
    OnCountChanged.Invoke(Count());
}

// For a prototype whose stack holds 10, a value of 3 asks for 3 units here, while AddItems would
// ask for 30.
void Inventory::AddItemUnits(const InventoryItemPtr& prototype, int units) {
    if (prototype) _adder.AddUnitsByPrototype(prototype, units);
    OnCountChanged.Invoke(Count());
}

void Inventory::AddItems(const InventoryItemsList& list) {
    _adder.AddItems(list);
    OnCountChanged.Invoke(Count());
}

void Inventory::AddItems(const InventoryItemConfig& config, int count) { _adder.AddItems(config, count); }

void Inventory::AddItems(const std::vector<std::shared_ptr<InventoryItemConfig>>& configs) { _adder.AddItems(configs); }

void Inventory::AddItems(const std::vector<InventoryItemPtr>& items) { _adder.AddItems(items); }

bool Inventory::CanAddItem(const InventoryItemPtr& item) const { return item && _adder.CanAddItem(*item); }

int Inventory::GetItemCount(const InventoryItemPtr& item) const { return item ? _counter.GetItemCount(*item) : 0; }

std::vector<InventoryItemPtr> Inventory::GetItems(InventoryItemType type) const {
    std::vector<InventoryItemPtr> items;
    for (const InventoryItemPtr& entry : _items)
        if (entry->Type() == type) items.push_back(entry);
    return items;
}

bool Inventory::TryGetLastItem(const InventoryItemPtr& item, InventoryItemPtr& found) const {
    // Cleared first so that a failed search cannot leave the caller with an older result.
    found = nullptr;
    if (!item) return false;
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (SameId(**it, *item)) {
            found = *it;
            return true;
        }
    return false;
}

bool Inventory::IsEqualItem(const InventoryItemPtr& a, const InventoryItemPtr& b) { return a && b && SameId(*a, *b); }

bool Inventory::CanRemove(const InventoryItemPtr& item) const { return item && _remover.CanRemove(*item); }

bool Inventory::Contains(const InventoryItemPtr& entry) const {
    return entry && std::find(_items.begin(), _items.end(), entry) != _items.end();
}

// The entry is taken by value so that it outlives its removal from the list, even when the caller
// passed a reference to the list's own element.
bool Inventory::RemoveExistItem(InventoryItemPtr entry) {
    // An entry that already left (a stale reference) changes nothing and raises nothing.
    if (!Contains(entry)) return false;
    const bool removed = _remover.RemoveExistItem(entry);
    OnCountChanged.Invoke(Count());
    return removed;
}

bool Inventory::RemoveExistItems(InventoryItemPtr entry, int count) {
    // Zero or negative counts succeed before the entry is looked at, so even a null entry gives
    // true.
    if (count <= 0) return true;
    if (!Contains(entry)) return false;
    const StackableComponent* stack = StackOf(*entry);
    // All or nothing: an entry holding fewer units keeps them all.
    if ((stack ? stack->Count() : 1) < count) return false;
    // Units leave one by one, each with its own events: taking 3 from a stack of 5 reports 5 to 4,
    // 4 to 3 and 3 to 2, with OnCountChanged after each.
    for (int i = 0; i < count; ++i) RemoveExistItem(entry);
    return true;
}

// OnCountChanged follows even when no entry matched; the return value tells whether a unit was
// taken.
bool Inventory::RemovePrototypeItem(InventoryItemPtr prototype) {
    const bool removed = _remover.RemovePrototypeItem(prototype);
    OnCountChanged.Invoke(Count());
    return removed;
}

bool Inventory::RemovePrototypeItems(InventoryItemPtr prototype, int count) {
    if (count <= 0) return true;
    // All or nothing: with fewer units of the Id than asked for, none is taken.
    if (GetItemCount(prototype) < count) return false;
    // Each pass takes from the last matching entry. With stacks of 5 and 3, removing 4 empties the
    // second stack and leaves 4 in the first.
    for (int i = 0; i < count; ++i) RemovePrototypeItem(prototype);
    return true;
}

bool Inventory::DeleteItem(InventoryItemPtr entry) {
    if (!Contains(entry)) return false;
    _remover.Remove(entry);
    OnCountChanged.Invoke(Count());
    return true;
}

bool Inventory::ConsumeItem(InventoryItemPtr entry) { return _consumer.Consume(entry); }

void Inventory::Clear() {
    // Works on a copy because DeleteItem changes _items during the loop. An entry that a listener
    // has already removed is simply refused by DeleteItem, and one added meanwhile is not in the
    // copy and stays.
    const std::vector<InventoryItemPtr> entries = _items;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) DeleteItem(*it);
}

void Inventory::OnAfterDeserialize() {
    // Null entries must go first: the loop below and the searches elsewhere dereference entries
    // without a test.
    std::erase(_items, nullptr);
    const std::shared_ptr<Inventory> self = weak_from_this().lock();
    for (const InventoryItemPtr& entry : _items) entry->SetOwner(self);
}

void Inventory::Register(Engine::TypeBuilder<Inventory> type) {
    // MaxCount goes through accessors so that loading sets the value inside the existing
    // ReactiveInt instead of replacing the object others may hold.
    type.Property("MaxCount", &Inventory::MaxCountValue, &Inventory::SetMaxCountValue).Field("Items", &Inventory::_items);
}

// --- StackableItemAdder

void StackableItemAdder::AddItemsByPrototype(const InventoryItemPtr& prototype, int count) {
    if (!prototype) return;
    // A stackable prototype counts as a bundle: count 3 with a stack of 20 asks for 60 units.
    if (StackableComponent* stack = StackOf(*prototype))
        AddAsStackable(prototype, ClampedProduct(count, stack->Count()));
    else
        AddAsCommon(prototype, count);
}

void StackableItemAdder::AddUnitsByPrototype(const InventoryItemPtr& prototype, int units) {
    if (!prototype) return;
    if (StackOf(*prototype))
        AddAsStackable(prototype, units);
    else
        AddAsCommon(prototype, units);
}

void StackableItemAdder::AddAsCommon(const InventoryItemPtr& prototype, int count) {
    for (int i = 0; i < count; ++i) AddCommonItem(prototype);
}

void StackableItemAdder::AddCommonItem(const InventoryItemPtr& prototype) {
    // Capacity is tested again for each unit, so a limit reached midway drops the rest. The list
    // gets a clone, which keeps the prototype independent of it.
    if (CanAddItem(*prototype)) AddItem(prototype->Clone());
}

// Fills open stacks of the same Id first, then opens new ones until no units or no room remain.
// With a maximum of 10 and an entry holding 7, adding 15 units brings that entry to 10, then opens
// stacks of 10 and 2. Units that do not fit are dropped without a result to the caller.
void StackableItemAdder::AddAsStackable(const InventoryItemPtr& prototype, int units) {
    int remaining = units;
    while (remaining > 0) {
        // Searched afresh on each pass, since the previous pass may have filled a stack or added
        // one, and listeners may have changed the list.
        InventoryItemPtr open;
        for (const InventoryItemPtr& entry : _inventory.Items()) {
            if (!SameId(*entry, *prototype)) continue;
            auto stack = entry->GetComponent<StackableComponent>();
            if (stack && stack->Count() < stack->MaxCount()) {
                open = entry;
                break;
            }
        }
        if (open) {
            StackableComponent& stack = *open->GetComponent<StackableComponent>();
            const int oldCount = stack.Count();
            const int newCount = IncrementValueInStack(stack, stack.MaxCount(), remaining);
            _inventory.NotifyCountChange(open, oldCount, newCount);
            if (!CanAddItem(*open)) return;
            continue;
        }
        if (!CanAddItem(*prototype)) return;
        InventoryItemPtr clone = prototype->Clone();
        auto stack = clone->GetComponent<StackableComponent>();
        // A stack that can hold nothing would never take the remaining units.
        if (!stack) return;
        stack->SetCount(0);
        // Must precede the calculation of taken, which is limited by the stack's maximum.
        TrySetMaxCount(*stack);
        if (stack->MaxCount() < 1) return;
        const int taken = std::min(remaining, stack->MaxCount());
        stack->SetCount(taken);
        remaining -= taken;
        // Added only once its count is set, so OnItemAdded listeners see the stack already filled.
        AddItem(clone);
    }
}

int StackableItemAdder::IncrementValueInStack(StackableComponent& stack, int stackSize, int& remaining) {
    // Summed in 64 bits because a stack with the INFINITY_STACK limit could push an int past its
    // range. With 7 held, 5 remaining and a size of 10, the sum 12 is cut to 10 and 2 units
    // remain.
    const long long sum = static_cast<long long>(stack.Count()) + remaining;
    const int newCount = static_cast<int>(std::min<long long>(sum, stackSize));
    remaining -= newCount - stack.Count();
    stack.SetCount(newCount);
    return newCount;
}

void StackableItemAdder::AddItem(const InventoryItemPtr& item) {
    _inventory.MutableItems().push_back(item);
    // The owner is set before the notification so that listeners can already reach it. It is null
    // when no shared pointer owns the inventory.
    item->SetOwner(_inventory.weak_from_this().lock());
    _inventory.NotifyAdd(item);
}

bool StackableItemAdder::CanAddItem(const InventoryItem& item) const {
    // Tested first because NO_LIMIT is -1, and no entry count is below that.
    if (_inventory.MaxCount()->Value() == Inventory::NO_LIMIT) return true;
    if (item.GetComponent<StackableComponent>()) {
        // A partly filled stack of the same Id can take units even when every entry place is used.
        // True means that at least one unit fits, not the whole amount.
        for (const InventoryItemPtr& entry : _inventory.Items()) {
            if (!SameId(*entry, item)) continue;
            auto stack = entry->GetComponent<StackableComponent>();
            if (stack && stack->Count() < stack->MaxCount()) return true;
        }
    }
    return IsEnoughCapacity();
}

bool StackableItemAdder::IsEnoughCapacity() const { return _inventory.Count() < _inventory.MaxCount()->Value(); }

void StackableItemAdder::TrySetMaxCount(StackableComponent& stack) const {
    if (_isInfinityMaxCount) stack.SetMaxCount(Inventory::INFINITY_STACK);
}

void StackableItemAdder::AddItems(const InventoryItemConfig& config, int count) { AddItemsByPrototype(config.InstantiateItem(), count); }

void StackableItemAdder::AddItems(const InventoryItemsList& list) {
    for (const Loot& loot : list.Loots) {
        if (!loot.ItemConfig) continue;
        InventoryItemPtr clone = loot.ItemConfig->InstantiateItem();
        // The first loot without room ends the whole list; loots added before it stay.
        if (!CanAddItem(*clone)) return;
        AddItemsByPrototype(clone, loot.Count);
    }
}

void StackableItemAdder::AddItems(const std::vector<std::shared_ptr<InventoryItemConfig>>& configs) {
    for (const auto& config : configs)
        if (config) AddItems(*config, 1);
}

void StackableItemAdder::AddItems(const std::vector<InventoryItemPtr>& items) {
    for (const InventoryItemPtr& item : items) AddItemsByPrototype(item, 1);
}

// --- StackableItemRemover

bool StackableItemRemover::RemoveExistItem(InventoryItemPtr entry) {
    if (!_inventory.Contains(entry)) return false;
    return RemoveItem(entry);
}

bool StackableItemRemover::RemovePrototypeItem(InventoryItemPtr prototype) {
    if (!prototype) return false;
    InventoryItemPtr last;
    if (!_inventory.TryGetLastItem(prototype, last)) return false;
    return RemoveItem(last);
}

bool StackableItemRemover::RemoveItem(InventoryItemPtr entry) {
    return entry->HasFlags(InventoryItemFlags::Stackable) ? RemoveAsStackable(entry) : Remove(entry);
}

// Raises one event per unit: OnItemRemoved when the stack runs out, otherwise OnItemCountChanged.
// The stack is lowered first, so a removed stack reaches its listeners without units.
bool StackableItemRemover::RemoveAsStackable(InventoryItemPtr entry) {
    auto stack = entry->GetComponent<StackableComponent>();
    // An entry flagged as stackable but lacking the component counts as one unit, so it leaves
    // whole.
    if (!stack) return Remove(entry);
    const int oldCount = stack->Count();
    stack->SetCount(oldCount - 1);
    if (stack->Count() <= 0)
        Remove(entry);
    else
        _inventory.NotifyCountChange(entry, oldCount, oldCount - 1);
    return true;
}

bool StackableItemRemover::RemoveAsInstance(InventoryItemPtr entry) { return Remove(entry); }

bool StackableItemRemover::Remove(InventoryItemPtr entry) {
    auto& items = _inventory.MutableItems();
    const auto it = std::find(items.begin(), items.end(), entry);
    if (it == items.end()) return false;
    // Erased before the notification, so listeners see a list without the entry; the by-value
    // parameter keeps the item alive for them.
    items.erase(it);
    _inventory.NotifyRemove(entry);
    return true;
}

bool StackableItemRemover::CanRemove(const InventoryItem& item) const {
    return std::any_of(_inventory.Items().begin(), _inventory.Items().end(),
                       [&item](const InventoryItemPtr& entry) { return SameId(*entry, item); });
}

// --- StackableItemCounter

int StackableItemCounter::GetItemCount(const InventoryItem& item) const {
    // Added up in 64 bits, since several very large stacks can exceed int; the result is capped at
    // INT_MAX. A plain entry and a stack of 5 with the same Id give 6.
    long long count = 0;
    for (const InventoryItemPtr& entry : _inventory.Items()) {
        if (!SameId(*entry, item)) continue;
        if (!entry->HasFlags(InventoryItemFlags::Stackable)) {
            ++count;
        } else if (auto stack = entry->GetComponent<StackableComponent>()) {
            count += stack->Count();
        } else {
            ++count;
        }
    }
    return static_cast<int>(std::min<long long>(count, INT_MAX));
}

// --- InventoryItemConsumer

bool InventoryItemConsumer::CanConsume(const InventoryItem& item) const {
    // The remover's test matches by Id only, so it does not prove that this very object is an
    // entry; Consume learns that from RemoveExistItem.
    return item.HasFlags(InventoryItemFlags::Consumable) && _inventory.Remover().CanRemove(item);
}

bool InventoryItemConsumer::Consume(InventoryItemPtr entry) {
    if (!entry || !CanConsume(*entry)) return false;
    // Takes a single unit, and must succeed before consumption is reported. OnCountChanged
    // therefore comes before OnItemConsumed.
    if (!_inventory.RemoveExistItem(entry)) return false;
    _inventory.NotifyConsume(entry);
    return true;
}

// --- InventoryItemAdder

bool InventoryItemAdder::IsEnoughCapacity() const { return _inventory.Count() < _inventory.MaxCount()->Value(); }

// Puts the given object itself into the list, without the cloning or stack filling that
// StackableItemAdder does.
void InventoryItemAdder::AddItem(const InventoryItemPtr& item) {
    if (!item || !IsEnoughCapacity()) return;
    _inventory.MutableItems().push_back(item);
    item->SetOwner(_inventory.weak_from_this().lock());
    _inventory.NotifyAdd(item);
}

void InventoryItemAdder::AddItems(const InventoryItemsList& list) {
    for (const Loot& loot : list.Loots)
        if (loot.ItemConfig) AddItem(loot.ItemConfig->InstantiateItem());
}

static const Engine::TypeRegistration<Inventory> s_inventory{"Game::Meta::Inventory"};

} // namespace Game::Meta
