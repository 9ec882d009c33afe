#pragma once

#include <utility>

#include "Plugins/Corvel/Entities/Internal/SlotIndex.h"
#include "Plugins/Corvel/Entities/Internal/SlotStore.h"

namespace Corvel::Entities {

// A dictionary walked in order of addition (a removed entry's place is reused), with
// constant-time lookup. Walking yields std::pair<key, value>.
template <class Key, class Value, class Extra = NoSlotExtra>
class IndexedMap : public SlotStore<std::pair<Key, Value>, Extra> {
public:
    bool Contains(const Key& key) const { return _index.Find(key) >= 0; }
    // The key's slot (see SlotAt), or -1 when the key is absent.
    int SlotOf(const Key& key) const { return _index.Find(key); }

    // The stored value, or nullptr when the key is absent (a present key may hold a null value).
    const Value* Find(const Key& key) const {
        const int slot = _index.Find(key);
        return slot < 0 ? nullptr : &this->ItemAt(slot).second;
    }

    bool TryAdd(const Key& key, Value value) {
        if (_index.Find(key) >= 0) return false;
        _index.Put(key, this->Allocate({key, std::move(value)}));
        return true;
    }

    // Adds or replaces; true when the key was new. `previous` gets the replaced value.
    bool Set(const Key& key, Value value, Value* previous = nullptr) {
        const int slot = _index.Find(key);
        if (slot < 0) {
            _index.Put(key, this->Allocate({key, std::move(value)}));
            if (previous) *previous = Value{};
            return true;
        }
        Value& stored = this->ItemAt(slot).second;
        if (previous)
            *previous = std::exchange(stored, std::move(value));
        else
            stored = std::move(value);
        this->Touch();
        return false;
    }

    bool Remove(const Key& key, Value* removed = nullptr) {
        const int slot = _index.Find(key);
        if (slot < 0) {
            if (removed) *removed = Value{};
            return false;
        }
        _index.Erase(key);
        auto item = this->Release(slot);
        if (removed) *removed = std::move(item.second);
        return true;
    }

    void Clear() {
        _index.Clear();
        this->ReleaseAll();
    }

private:
    SlotIndex<Key> _index;
};

} // namespace Corvel::Entities
