#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"
#include "Plugins/Corvel/Elements/Collections/IReactiveDictionary.h"
#include "Plugins/Corvel/Elements/Utils/EqualityComparer.h"

namespace Corvel::Elements {

// What the three reactive dictionaries share: the change tables, the failures and the
// save/load mirror, over a map container with the std::map interface (find, emplace,
// insert_or_assign, erase, clear). The concrete kinds only choose the container.
template <class K, class V, class Map>
class KeyedCollection : public virtual IReactiveDictionary<K, V> {
public:
    using KeyValue = typename IReactiveDictionary<K, V>::KeyValue;
    using const_iterator = CollectionSupport::CheckedIterator<typename Map::const_iterator>;

    // The stored form of one entry.
    struct Pair {
        K key{};
        V value{};
    };

    int Count() const final { return static_cast<int>(_map.size()); }
    bool IsReadOnly() const final { return false; }

    const V& operator[](const K& key) const final {
        auto it = _map.find(key);
        if (it == _map.end()) throw Engine::KeyNotFoundException("The given key '" + TextOf(key) + "' was not present in the dictionary.");
        return it->second;
    }

    bool ContainsKey(const K& key) const final { return _map.find(key) != _map.end(); }

    bool TryGetValue(const K& key, V& value) const final {
        auto it = _map.find(key);
        if (it == _map.end()) {
            value = V{};
            return false;
        }
        value = it->second;
        return true;
    }

    bool Contains(const KeyValue& pair) const final {
        auto it = _map.find(pair.first);
        return it != _map.end() && DefaultEqualityComparer<V>{}.Equals(it->second, pair.second);
    }

    void Set(const K& key, V value) final {
        _map.insert_or_assign(key, value);
        ++_version;
        this->OnItemChanged.Invoke(key, value);
        this->OnStateChanged.Invoke();
    }

    void Add(const K& key, V value) final {
        if (!_map.emplace(key, value).second)
            throw Engine::ArgumentException(fmt::format("Item with key {0} is already exists!", TextOf(key)));
        ++_version;
        this->OnItemAdded.Invoke(key, value);
        this->OnStateChanged.Invoke();
    }

    void Add(const KeyValue& pair) final { Add(pair.first, pair.second); }

    bool Remove(const K& key) final {
        auto it = _map.find(key);
        if (it == _map.end()) return false;
        V removed = std::move(it->second);
        _map.erase(it);
        ++_version;
        this->OnItemRemoved.Invoke(key, removed);
        this->OnStateChanged.Invoke();
        return true;
    }

    // Raises OnItemRemoved with the pair itself, and no OnStateChanged.
    bool Remove(const KeyValue& pair) final {
        auto it = _map.find(pair.first);
        if (it == _map.end() || !DefaultEqualityComparer<V>{}.Equals(it->second, pair.second)) return false;
        _map.erase(it);
        ++_version;
        this->OnItemRemoved.Invoke(pair.first, pair.second);
        return true;
    }

    void Clear() final {
        if (_map.empty()) return;
        _map.clear();
        ++_version;
        this->OnCleared.Invoke();
        this->OnStateChanged.Invoke();
    }

    void CopyTo(std::span<KeyValue> array, int arrayIndex) const final {
        CollectionSupport::CopyTo(*this, _map.size(), array, arrayIndex);
    }

    // Walks the entries as (key, value) pairs; the step after any change throws.
    const_iterator begin() const { return const_iterator(_map.cbegin(), &_version); }
    const_iterator end() const { return const_iterator(_map.cend(), &_version); }
    // Live read-only views in enumeration order.
    auto Keys() const { return CollectionSupport::ProjectedView<KeyedCollection, CollectionSupport::KeyOf>(*this); }
    auto Values() const { return CollectionSupport::ProjectedView<KeyedCollection, CollectionSupport::ValueOf>(*this); }

    // Save/load mirror: before a save the entries are written in enumeration order; after a load
    // the container is rebuilt from them by key (the last duplicate wins), raising nothing.
    void OnBeforeSerialize() {
        std::vector<Pair> pairs;
        pairs.reserve(_map.size());
        for (const auto& [key, value] : _map) pairs.push_back(Pair{key, value});
        _pairs = std::move(pairs);
    }

    void OnAfterDeserialize() {
        Map fresh;
        for (const Pair& pair : _pairs) fresh.insert_or_assign(pair.key, pair.value);
        _map = std::move(fresh);
        ++_version;
    }

    // Stores "pairs" ([{"key", "value"}, ...]); the entry record is registered with the first
    // registration, under the collection's name followed by "::Pair".
    static void Register(Engine::TypeBuilder<KeyedCollection> type) {
        static const Engine::TypeRegistration<Pair> s_pair{type.Info().name + "::Pair", [](auto pair) {
                                                               pair.Field("key", &Pair::key).Field("value", &Pair::value);
                                                           }};
        type.Field("pairs", &KeyedCollection::_pairs);
    }

protected:
    KeyedCollection() = default;

    Map _map;

private:
    static std::string TextOf(const K& key) {
        if constexpr (fmt::is_formattable<K>::value)
            return fmt::format("{}", key);
        else
            return typeid(K).name();
    }

    std::vector<Pair> _pairs;
    std::uint64_t _version = 0;
};

} // namespace Corvel::Elements
