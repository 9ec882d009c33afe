#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Entities/Internal/IndexedMap.h"

namespace Corvel::Entities {

// The keyed values of an entity, context or view. A typed read remembers, per slot, the last
// type asked for and what the cast gave, valid until the map next changes: the stored elements
// derive through many virtual bases, so a dynamic cast per read would dominate the AI's ticks.
// Reads are for the main thread, like every other use of the map.
class TypedValueMap : public IndexedMap<int, Engine::ObjectPtr> {
public:
    // The value when present and a T (derived types and implemented interfaces count), else null.
    template <class T>
    std::shared_ptr<T> Get(int key) const {
        const int slot = SlotOf(key);
        if (slot < 0) return nullptr;
        const Engine::ObjectPtr& stored = ItemAt(slot).second;
        if (!stored) return nullptr;
        if (static_cast<std::size_t>(slot) >= _casts.size()) _casts.resize(SlotCount());
        Cast& cast = _casts[static_cast<std::size_t>(slot)];
        if (cast.version != Version() || cast.type != &typeid(T)) {
            cast = {Version(), &typeid(T), const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(stored.get()))};
        }
        if (cast.typed == nullptr) return nullptr;
        return std::shared_ptr<T>(stored, static_cast<T*>(cast.typed));
    }

private:
    struct Cast {
        std::uint64_t version = 0;
        const std::type_info* type = nullptr;
        void* typed = nullptr;
    };
    mutable std::vector<Cast> _casts;
};

} // namespace Corvel::Entities
