#pragma once

#include <functional>
#include <set>
#include <span>
#include <utility>

#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"
#include "Plugins/Corvel/Elements/Collections/SetCollection.h"

namespace Corvel::Elements {

// An observable set kept in ascending order of its ordering (a "less" test; the default
// ordering of T unless one is given). Elements the ordering ranks equal are one element. The
// ordering is kept when the set is loaded again. Empty references are never stored.
template <class T>
class ReactiveSortedSet final : public SetCollection<T, std::set<T, std::function<bool(const T&, const T&)>>, true> {
public:
    using Ordering = std::function<bool(const T&, const T&)>;

private:
    using Base = SetCollection<T, std::set<T, Ordering>, true>;

public:

    ReactiveSortedSet() : Base(std::set<T, Ordering>(Ordering(CollectionSupport::DefaultLess<T>{}))) {}
    // The sequence's distinct elements under `comparer` (none given: the default ordering).
    ReactiveSortedSet(std::span<const T> elements, Ordering comparer)
        : Base(std::set<T, Ordering>(comparer ? std::move(comparer) : Ordering(CollectionSupport::DefaultLess<T>{}))) {
        this->Fill(elements);
    }
};

} // namespace Corvel::Elements
