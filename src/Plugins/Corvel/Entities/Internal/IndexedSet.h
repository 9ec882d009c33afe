#pragma once

#include "Plugins/Corvel/Entities/Internal/SlotIndex.h"
#include "Plugins/Corvel/Entities/Internal/SlotStore.h"

namespace Corvel::Entities {

// A set walked in order of addition (a removed member's place is reused), with constant-time
// membership. Shared references are members by identity.
template <class T>
class IndexedSet : public SlotStore<T> {
public:
    bool Contains(const T& item) const { return _index.Find(item) >= 0; }

    bool Add(const T& item) {
        if (_index.Find(item) >= 0) return false;
        _index.Put(item, this->Allocate(item));
        return true;
    }

    bool Remove(const T& item) {
        const int slot = _index.Find(item);
        if (slot < 0) return false;
        _index.Erase(item);
        this->Release(slot);
        return true;
    }

    void Clear() {
        _index.Clear();
        this->ReleaseAll();
    }

private:
    SlotIndex<T> _index;
};

} // namespace Corvel::Entities
