#pragma once

#include <span>
#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Collections/CollectionHandlers.h"

namespace Corvel::Elements {

// A dictionary that reports every change: the change's own event first, then OnStateChanged
// (except after a pair removal). Writes by key always raise OnItemChanged, never OnItemAdded.
template <class K, class V>
class IReactiveDictionary : public virtual Engine::Object {
public:
    using KeyValue = std::pair<K, V>;

    Engine::Signal<> OnStateChanged;
    Engine::Signal<K, V> OnItemChanged;
    Engine::Signal<K, V> OnItemAdded;
    Engine::Signal<K, V> OnItemRemoved;
    Engine::Signal<> OnCleared;

    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;

    // A missing key throws KeyNotFoundException.
    virtual const V& operator[](const K& key) const = 0;
    // Adds the key or replaces its value.
    virtual void Set(const K& key, V value) = 0;
    virtual bool ContainsKey(const K& key) const = 0;
    virtual bool TryGetValue(const K& key, V& value) const = 0;

    // A present key throws ArgumentException "Item with key {0} is already exists!".
    virtual void Add(const K& key, V value) = 0;
    virtual void Add(const KeyValue& pair) = 0;
    virtual bool Remove(const K& key) = 0;
    // Removes only when the stored value equals the pair's value.
    virtual bool Remove(const KeyValue& pair) = 0;
    virtual bool Contains(const KeyValue& pair) const = 0;
    virtual void Clear() = 0;
    // The entries in enumeration order.
    virtual void CopyTo(std::span<KeyValue> array, int arrayIndex) const = 0;
};

} // namespace Corvel::Elements
