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

namespace Detail {
// The last typed read of a slot: valid while the map's version is the one recorded.
struct TypedCast {
    std::uint64_t version = 0;
    const std::type_info* type = nullptr;
    void* typed = nullptr;
};
} // namespace Detail

// The keyed values of an entity, context or view. A typed read remembers, in the slot itself, the
// last type asked for and what the cast gave, valid until the map next changes: the stored elements
// derive through many virtual bases, so a dynamic cast per read would dominate the AI's ticks.
// Reads are for the main thread, like every other use of the map.
class TypedValueMap : public IndexedMap<int, Engine::ObjectPtr, Detail::TypedCast> {
public:
    // The value when present and a T (derived types and implemented interfaces count), else null.
    template <class T>
    std::shared_ptr<T> Get(int key) const {
        const int slot = SlotOf(key);
        if (slot < 0) return nullptr;
        const Engine::ObjectPtr& stored = ItemAt(slot).second;
        if (!stored) return nullptr;
        Detail::TypedCast& cast = ExtraAt(slot);
        if (cast.version != Version() || cast.type != &typeid(T)) {
            cast = {Version(), &typeid(T), const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(stored.get()))};
        }
        if (cast.typed == nullptr) return nullptr;
        return std::shared_ptr<T>(stored, static_cast<T*>(cast.typed));
    }
};

} // namespace Corvel::Entities
