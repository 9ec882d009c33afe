/*
 * Implements set edits, bulk operations and comparisons once for both hashed and ordered
 * containers. Add, Remove and Clear raise only their own event, while the bulk operations end in
 * Finish, which raises OnStateChanged. Operations that need the other sequence as a set first pass
 * it through Distinct, which drops duplicates and refused elements under the live container's own
 * notion of equality; HasRefused then accounts for what was dropped. Iterators receive the address
 * of _version, so every path that alters a set already in use must step it.
 */
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"
#include "Plugins/Corvel/Elements/Collections/IReactiveSet.h"

namespace Corvel::Elements {

// What the two reactive sets share, over a std::unordered_set or std::set container. With
// RejectNull an empty reference is never stored: Add, Remove and Contains of it answer false
// and raise nothing, and constructors, loads and the bulk operations leave it out.
template <class T, class Set, bool RejectNull>
class SetCollection : public virtual IReactiveSet<T> {
public:
    using const_iterator = CollectionSupport::CheckedIterator<typename Set::const_iterator>;

    int Count() const final { return static_cast<int>(_set.size()); }
    bool IsReadOnly() const final { return false; }

    // The refusal test comes first, so with RejectNull an empty reference never reaches the
    // container's hash or ordering.
    bool Contains(const T& item) const final { return !Refused(item) && _set.find(item) != _set.end(); }

    bool Add(const T& item) final {
        if (Refused(item) || !_set.insert(item).second) return false;
        ++_version;
        this->OnItemAdded.Invoke(item);
        return true;
    }

    bool Remove(const T& item) final {
        if (Refused(item) || _set.erase(item) == 0) return false;
        ++_version;
        this->OnItemRemoved.Invoke(item);
        return true;
    }

    void Clear() final {
        if (_set.empty()) return;
        _set.clear();
        ++_version;
        this->OnCleared.Invoke();
    }

    void CopyTo(std::span<T> array, int arrayIndex) const final {
        CollectionSupport::CopyTo(_set, _set.size(), array, arrayIndex);
    }

    // The bulk operations raise OnStateChanged alone, never an item event.
    void UnionWith(std::span<const T> other) final {
        bool changed = false;
        // The |= operator does not short-circuit, so the insert still runs for every element after
        // changed has become true.
        for (const T& item : other)
            if (!Refused(item)) changed |= _set.insert(item).second;
        Finish(changed);
    }

    void SymmetricExceptWith(std::span<const T> other) final {
        bool changed = false;
        // Duplicates must go first, or a repeated element would be toggled twice. With {1, 2} and
        // [2, 3, 3], the distinct 2 is erased and 3 inserted, giving {1, 3}; toggling 3 twice
        // would lose it.
        for (const T& item : Distinct(other)) {
            if (_set.erase(item) == 0) _set.insert(item);
            changed = true;
        }
        Finish(changed);
    }

    // An empty set returns at once, raising nothing.
    void ExceptWith(std::span<const T> other) final {
        if (_set.empty()) return;
        bool changed = false;
        for (const T& item : other)
            if (!Refused(item)) changed |= _set.erase(item) > 0;
        Finish(changed);
    }

    void IntersectWith(std::span<const T> other) final {
        if (_set.empty()) return;
        // An empty sequence gives an empty keep set, so every element goes, yet this is still
        // reported by OnStateChanged and not by OnCleared.
        const Set keep = Distinct(other);
        bool changed = false;
        for (auto it = _set.begin(); it != _set.end();) {
            if (keep.find(*it) == keep.end()) {
                // The erased iterator is no longer valid, so the walk continues from the one erase
                // returns.
                it = _set.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
        Finish(changed);
    }

    bool IsSubsetOf(std::span<const T> other) const final { return ContainedIn(Distinct(other)); }
    // Distinct has left refused elements out, so they are looked for separately: this set can
    // never hold one, and a sequence containing one cannot be covered.
    bool IsSupersetOf(std::span<const T> other) const final { return !HasRefused(other) && Holds(Distinct(other)); }
    bool IsProperSubsetOf(std::span<const T> other) const final {
        const Set distinct = Distinct(other);
        // Refused elements count together as one extra distinct element. For {a} against [a,
        // empty], distinct has size 1 and the test is 1 < 1 + 1, so the subset is proper.
        return ContainedIn(distinct) && _set.size() < distinct.size() + (HasRefused(other) ? 1 : 0);
    }
    bool IsProperSupersetOf(std::span<const T> other) const final {
        const Set distinct = Distinct(other);
        return !HasRefused(other) && Holds(distinct) && _set.size() > distinct.size();
    }
    bool Overlaps(std::span<const T> other) const final {
        for (const T& item : other)
            if (Contains(item)) return true;
        return false;
    }
    bool SetEquals(std::span<const T> other) const final {
        const Set distinct = Distinct(other);
        // When every distinct element is held and the sizes match, nothing is left over on either
        // side. Sizes are compared after removing duplicates, so {1, 2} equals [1, 2, 2].
        return !HasRefused(other) && Holds(distinct) && _set.size() == distinct.size();
    }

    const_iterator begin() const { return const_iterator(_set.cbegin(), &_version); }
    const_iterator end() const { return const_iterator(_set.cend(), &_version); }

    // Save/load mirror: before a save the elements are written in enumeration order; after a
    // load the set is rebuilt from them (duplicates collapse), raising nothing.
    void OnBeforeSerialize() { _items = std::vector<T>(_set.begin(), _set.end()); }

    void OnAfterDeserialize() {
        // Built aside and moved in at the end, with the live ordering or hashing carried over,
        // since only the elements are stored.
        Set fresh = Empty();
        for (const T& item : _items)
            if (!Refused(item)) fresh.insert(item);
        _set = std::move(fresh);
        ++_version;
    }

    // Stores "items" (a list of the elements).
    static void Register(Engine::TypeBuilder<SetCollection> type) { type.Field("items", &SetCollection::_items); }

protected:
    explicit SetCollection(Set set) : _set(std::move(set)) {}

    // For constructors of derived classes: it neither raises events nor steps the version, so it
    // does not suit a set already in use.
    void Fill(std::span<const T> elements) {
        for (const T& item : elements)
            if (!Refused(item)) _set.insert(item);
    }

    Set _set;

private:
    static bool Refused(const T& item) {
        if constexpr (RejectNull)
            return CollectionSupport::IsNull(item);
        else
            return false;
    }

    static bool HasRefused(std::span<const T> other) {
        for (const T& item : other)
            if (Refused(item)) return true;
        return false;
    }

    // A container like the live one (same hashing or ordering), empty.
    Set Empty() const {
        // Only the ordered container has key_comp. Its ordering must be copied: a
        // default-constructed std::function is empty and throws std::bad_function_call at the
        // first comparison.
        if constexpr (requires { _set.key_comp(); })
            return Set(_set.key_comp());
        else
            return Set(0, _set.hash_function(), _set.key_eq());
    }

    Set Distinct(std::span<const T> other) const {
        Set distinct = Empty();
        for (const T& item : other)
            if (!Refused(item)) distinct.insert(item);
        return distinct;
    }

    bool ContainedIn(const Set& other) const {
        for (const T& item : _set)
            if (other.find(item) == other.end()) return false;
        return true;
    }

    bool Holds(const Set& other) const {
        for (const T& item : other)
            if (_set.find(item) == _set.end()) return false;
        return true;
    }

    // The event goes out even when nothing changed, but the version moves only on a real change,
    // so a union that adds nothing leaves running walks valid.
    void Finish(bool changed) {
        if (changed) ++_version;
        this->OnStateChanged.Invoke();
    }

    // A snapshot written before a save and read back after a load. Edits in between do not touch
    // it; _set holds the current contents.
    std::vector<T> _items;
    std::uint64_t _version = 0;
};

} // namespace Corvel::Elements
