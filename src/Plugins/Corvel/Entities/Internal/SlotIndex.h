#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Corvel::Entities {

// Key -> slot number of an indexed collection. Integer keys below DENSE_LIMIT (the key catalogue
// uses small numbers) sit in a flat table, so a read is a bounds check and a load; other keys
// fall back to a hash map.
template <class Key>
class SlotIndex;

template <>
class SlotIndex<int> {
public:
    static constexpr int DENSE_LIMIT = 1024;

    int Find(int key) const {
        if (key >= 0 && key < DENSE_LIMIT) {
            const auto k = static_cast<std::size_t>(key);
            return k < _dense.size() ? _dense[k] : -1;
        }
        auto it = _sparse.find(key);
        return it == _sparse.end() ? -1 : it->second;
    }

    void Put(int key, int slot) {
        if (key >= 0 && key < DENSE_LIMIT) {
            const auto k = static_cast<std::size_t>(key);
            if (k >= _dense.size()) _dense.resize(k + 1, -1);
            _dense[k] = slot;
            return;
        }
        _sparse[key] = slot;
    }

    void Erase(int key) {
        if (key >= 0 && key < DENSE_LIMIT) {
            const auto k = static_cast<std::size_t>(key);
            if (k < _dense.size()) _dense[k] = -1;
            return;
        }
        _sparse.erase(key);
    }

    // Keeps the dense table's memory, so refilling after a clear allocates nothing.
    void Clear() {
        std::fill(_dense.begin(), _dense.end(), -1);
        _sparse.clear();
    }

private:
    std::vector<std::int32_t> _dense;
    std::unordered_map<int, int> _sparse;
};

// Shared references are members by identity (the address of the object).
template <class T>
class SlotIndex<std::shared_ptr<T>> {
public:
    int Find(const std::shared_ptr<T>& key) const { return Find(key.get()); }
    int Find(const T* key) const {
        auto it = _map.find(key);
        return it == _map.end() ? -1 : it->second;
    }
    void Put(const std::shared_ptr<T>& key, int slot) { _map[key.get()] = slot; }
    void Erase(const std::shared_ptr<T>& key) { _map.erase(key.get()); }
    void Clear() { _map.clear(); }

private:
    std::unordered_map<const T*, int> _map;
};

} // namespace Corvel::Entities
