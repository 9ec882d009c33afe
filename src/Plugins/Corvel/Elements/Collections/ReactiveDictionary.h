#pragma once

#include <cstddef>
#include <unordered_map>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"
#include "Plugins/Corvel/Elements/Collections/KeyedCollection.h"

namespace Corvel::Elements {

// An observable dictionary over a std::unordered_map (keys unique by their default equality).
// Register an instantiation with one line:
//     TypeRegistration<ReactiveDictionary<int, std::string>> s{"Corvel::Elements::ReactiveDictionary<int,std::string>"};
template <class K, class V>
class ReactiveDictionary final
    : public KeyedCollection<K, V,
                             std::unordered_map<K, V, CollectionSupport::DefaultHash<K>, CollectionSupport::DefaultEqual<K>>> {
public:
    ReactiveDictionary() = default;
    explicit ReactiveDictionary(int capacity) {
        if (capacity < 0) throw Engine::ArgumentOutOfRangeException("capacity");
        this->_map.reserve(static_cast<std::size_t>(capacity));
    }
};

} // namespace Corvel::Elements
