#pragma once

#include <map>

#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"
#include "Plugins/Corvel/Elements/Collections/KeyedCollection.h"

namespace Corvel::Elements {

// An observable dictionary kept in ascending key order (std::map with the default ordering of
// K); enumeration, Keys, Values, CopyTo and the saved pairs follow that order.
template <class K, class V>
class ReactiveSortedDictionary final : public KeyedCollection<K, V, std::map<K, V, CollectionSupport::DefaultLess<K>>> {
public:
    ReactiveSortedDictionary() = default;
};

} // namespace Corvel::Elements
