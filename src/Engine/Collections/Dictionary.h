#pragma once

#include <map>

#include "Engine/Core/Object.h"

namespace Engine {

// A dictionary shared by reference, so it can be stored as a keyed value and read back by type
// like any other object. Ordered by key, so walks are deterministic; a std::map otherwise.
template <class K, class V>
class Dictionary : public virtual Object, public std::map<K, V> {
public:
    using std::map<K, V>::map;
};

} // namespace Engine
