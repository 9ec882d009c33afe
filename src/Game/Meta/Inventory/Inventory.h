#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/Inventory/InventoryItemConsumer.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Game/Meta/Inventory/StackableItemAdder.h"
#include "Game/Meta/Inventory/StackableItemCounter.h"
#include "Game/Meta/Inventory/StackableItemRemover.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game::Meta {

class InventoryItemConfig;
class InventoryItemsList;

// The one item container: an ordered list of entries, each a plain item (one unit) or a stack.
// MaxCount limits entries (-1: no limit); stacks limit units per entry. Make it with
// std::make_shared: entries record their owner through it.
class Inventory : public virtual Engine::Object, public std::enable_shared_from_this<Inventory> {
public:
    using ItemCountChangeAction = Engine::Action<InventoryItemPtr, int, int>;

    static constexpr int NO_LIMIT = -1;
    static constexpr int INFINITY_STACK = 2147483647;

    Engine::Signal<InventoryItemPtr> OnItemAdded;
    Engine::Signal<InventoryItemPtr> OnItemRemoved;
    // After the consumed unit was removed.
    Engine::Signal<InventoryItemPtr> OnItemConsumed;
    // (item, old count, new count) of a stack that stayed in the list.
    Engine::Signal<InventoryItemPtr, int, int> OnItemCountChanged;
    // The number of entries after an operation.
    Engine::Signal<int> OnCountChanged;

    Inventory() : Inventory(false) {}
    // With true, every stack the inventory opens holds any number of units.
    explicit Inventory(bool isMaxCountInfinity);
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    const std::shared_ptr<Corvel::Elements::ReactiveInt>& MaxCount() const noexcept { return _maxCount; }
    bool IsLoadingData() const noexcept { return _isLoadingData; }
    void SetIsLoadingData(bool value) noexcept { _isLoadingData = value; }
    const std::vector<InventoryItemPtr>& Items() const noexcept { return _items; }

    int Count() const noexcept { return static_cast<int>(_items.size()); }
    bool HasItems() const noexcept { return !_items.empty(); }

    // The prototype itself never becomes an entry. Then OnCountChanged.
    void AddItems(const InventoryItemPtr& prototype, int count);
    // Exactly `units` units of the prototype's kind, whatever its own stack Count (saved stacks,
    // conversions, crafting results). Then OnCountChanged.
    void AddItemUnits(const InventoryItemPtr& prototype, int units);
    // Then OnCountChanged.
    void AddItems(const InventoryItemsList& list);
    // These raise no OnCountChanged.
    void AddItems(const InventoryItemConfig& config, int count);
    void AddItems(const std::vector<std::shared_ptr<InventoryItemConfig>>& configs);
    void AddItems(const std::vector<InventoryItemPtr>& items);

    bool CanAddItem(const InventoryItemPtr& item) const;
    int GetItemCount(const InventoryItemPtr& item) const;
    std::vector<InventoryItemPtr> GetItems(InventoryItemType type) const;
    bool TryGetLastItem(const InventoryItemPtr& item, InventoryItemPtr& found) const;
    static bool IsEqualItem(const InventoryItemPtr& a, const InventoryItemPtr& b);
    bool CanRemove(const InventoryItemPtr& item) const;

    // That very object is one of the entries.
    bool Contains(const InventoryItemPtr& entry) const;
    // One unit of that entry, then OnCountChanged. An object that is not an entry (one that has
    // left already) gives false and raises nothing.
    bool RemoveExistItem(InventoryItemPtr entry);
    // All or nothing: false, taking nothing, when the entry holds fewer than `count` units.
    bool RemoveExistItems(InventoryItemPtr entry, int count);
    // One unit of the last entry with the Id, then OnCountChanged.
    bool RemovePrototypeItem(InventoryItemPtr prototype);
    // All or nothing: false, taking nothing, when fewer than `count` units of the Id are held.
    bool RemovePrototypeItems(InventoryItemPtr prototype, int count);
    // The whole entry, then OnCountChanged; false and nothing raised for an object that is no entry.
    bool DeleteItem(InventoryItemPtr entry);
    bool ConsumeItem(InventoryItemPtr entry);
    // DeleteItem of every entry, last first.
    void Clear();
    void SetSize(int size) { _maxCount->SetValue(size); }

    // Raised by the adder, remover and consumer only.
    void NotifyAdd(const InventoryItemPtr& item) { OnItemAdded.Invoke(item); }
    void NotifyRemove(const InventoryItemPtr& item) { OnItemRemoved.Invoke(item); }
    void NotifyCountChange(const InventoryItemPtr& item, int oldCount, int newCount) { OnItemCountChanged.Invoke(item, oldCount, newCount); }
    void NotifyConsume(const InventoryItemPtr& item) { OnItemConsumed.Invoke(item); }

    StackableItemAdder& Adder() noexcept { return _adder; }
    StackableItemRemover& Remover() noexcept { return _remover; }
    const StackableItemCounter& Counter() const noexcept { return _counter; }
    InventoryItemConsumer& Consumer() noexcept { return _consumer; }

    // The entry list itself, for the adder and remover.
    std::vector<InventoryItemPtr>& MutableItems() noexcept { return _items; }

    // Entries preset in data take this inventory as their owner.
    void OnAfterDeserialize();

    static void Register(Engine::TypeBuilder<Inventory> type);

private:
    int MaxCountValue() const { return _maxCount->Value(); }
    void SetMaxCountValue(int value) { _maxCount->SetValue(value); }

    std::shared_ptr<Corvel::Elements::ReactiveInt> _maxCount;
    bool _isLoadingData = false;
    std::vector<InventoryItemPtr> _items;
    StackableItemAdder _adder;
    StackableItemRemover _remover;
    StackableItemCounter _counter;
    InventoryItemConsumer _consumer;
};

using InventoryPtr = std::shared_ptr<Inventory>;

} // namespace Game::Meta
