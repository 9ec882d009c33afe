#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "Engine/Data/TypeBuilder.h"

namespace Game::Utils {

// A dictionary that configuration stores as two parallel lists, "keyData" and "valueData". The
// lists are the stored form, rebuilt before each write from the dictionary (in key order); the
// dictionary is rebuilt after each read: pairs beyond the shorter list are dropped and a
// repeated key takes its last value. A named dictionary type derives from it and registers
// with type.Base<SerializedDictionary<K, V>>() (or takes its Register as is).
template <class K, class V>
class SerializedDictionary : public std::map<K, V> {
public:
    using std::map<K, V>::map;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        keyData.reserve(this->size());
        valueData.reserve(this->size());
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        const std::size_t pairs = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < pairs; ++i) (*this)[keyData[i]] = valueData[i];
    }

    static void Register(Engine::TypeBuilder<SerializedDictionary> type) {
        type.Field("keyData", &SerializedDictionary::keyData).Field("valueData", &SerializedDictionary::valueData);
    }

    // The stored form; only the two hooks and the data loader use them.
    std::vector<K> keyData;
    std::vector<V> valueData;
};

} // namespace Game::Utils
