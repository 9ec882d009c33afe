/*
 * Keeps a vector sorted with unique keys, so lookups are binary searches while inserting or
 * erasing shifts the later entries. find and emplace both start from LowerBound, and
 * insert_or_assign builds on emplace. Unlike with std::map, an insert or erase can invalidate
 * iterators to other entries.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Corvel::Elements {

// Entries held by position in ascending key order in one std::vector; the subset of the
// std::map interface that KeyedCollection uses, plus the position of a key.
template <class K, class V, class Less>
class SortedVectorMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const_iterator cbegin() const { return _entries.cbegin(); }
    const_iterator cend() const { return _entries.cend(); }
    // The key is not const here, because the vector must be able to move entries. Change only
    // second through these iterators; writing first could break the order that the searches rely
    // on.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    void reserve(std::size_t capacity) { _entries.reserve(capacity); }

    iterator find(const K& key) {
        auto it = LowerBound(key);
        // LowerBound gives the first key not less than the one sought, so it is a match unless the
        // sought key is less than it.
        return it != _entries.end() && !Less{}(key, it->first) ? it : _entries.end();
    }
    // The cast selects the other overload, which only reads; without it this would call itself.
    const_iterator find(const K& key) const { return const_cast<SortedVectorMap*>(this)->find(key); }

    // -1 when absent.
    int IndexOf(const K& key) const {
        auto it = find(key);
        return it == _entries.end() ? -1 : static_cast<int>(it - _entries.begin());
    }

    std::pair<iterator, bool> emplace(const K& key, V value) {
        auto it = LowerBound(key);
        if (it != _entries.end() && !Less{}(key, it->first)) return {it, false};
        // Inserting at the lower bound keeps the order: with keys 10, 20, 40, key 30 lands at
        // position 2, before 40.
        return {_entries.insert(it, value_type(key, std::move(value))), true};
    }

    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        // Passes a copy, so value is still intact for the assignment when the key already exists.
        auto [it, added] = emplace(key, value);
        if (!added) it->second = std::move(value);
        return {it, added};
    }

    iterator erase(iterator at) { return _entries.erase(at); }

private:
    iterator LowerBound(const K& key) {
        return std::lower_bound(_entries.begin(), _entries.end(), key,
                                [](const value_type& entry, const K& k) { return Less{}(entry.first, k); });
    }

    std::vector<value_type> _entries;
};

} // namespace Corvel::Elements
