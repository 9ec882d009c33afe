#pragma once

#include <span>
#include <unordered_set>

#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"
#include "Plugins/Corvel/Elements/Collections/SetCollection.h"

namespace Corvel::Elements {

// An observable unordered set over a std::unordered_set (elements unique by their default
// equality); empty references are elements like any other.
template <class T>
class ReactiveHashSet final
    : public SetCollection<T, std::unordered_set<T, CollectionSupport::DefaultHash<T>, CollectionSupport::DefaultEqual<T>>,
                           false> {
    using Base =
        SetCollection<T, std::unordered_set<T, CollectionSupport::DefaultHash<T>, CollectionSupport::DefaultEqual<T>>, false>;

public:
    ReactiveHashSet() : Base({}) {}
    // The sequence's distinct elements; raises nothing.
    explicit ReactiveHashSet(std::span<const T> elements) : Base({}) { this->Fill(elements); }
};

} // namespace Corvel::Elements
