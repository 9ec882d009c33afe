#pragma once

#include <cstddef>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"
#include "Plugins/Corvel/Elements/Collections/KeyedCollection.h"
#include "Plugins/Corvel/Elements/Collections/SortedVectorMap.h"

namespace Corvel::Elements {

// An observable dictionary holding its entries by position in ascending key order, so a key's
// position is the number of smaller keys.
template <class K, class V>
class ReactiveSortedList final : public KeyedCollection<K, V, SortedVectorMap<K, V, CollectionSupport::DefaultLess<K>>> {
public:
    ReactiveSortedList() = default;
    explicit ReactiveSortedList(int capacity) {
        if (capacity < 0) throw Engine::ArgumentOutOfRangeException("capacity");
        this->_map.reserve(static_cast<std::size_t>(capacity));
    }

    // The key's position in ascending key order, or -1 when absent; raises nothing.
    int IndexOfKey(const K& key) const { return this->_map.IndexOf(key); }
};

} // namespace Corvel::Elements
