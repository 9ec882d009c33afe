#pragma once

#include <cstdint>
#include <memory>

#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueMap.h"

namespace Game::Gameplay {

// One keyed value of one entity as a node that tests it every tick keeps it: read again (through
// the same typed read) only when the entity's value map changed since, by any add, replace or
// remove, so it is always what reading it afresh would give. Only the holder is kept; what it
// holds is read live by the caller. A slot is always read with the same type and read.
class KeptRead {
public:
    // `read` is the typed read of the value, e.g. CoreAPI::GetIsPaused; null when that gives null.
    template <class T, class Read>
    T* Get(const Corvel::Entities::IEntity& entity, Read read) {
        const auto& values = entity.Values();
        if (_map != &values || _version != values.Version()) {
            std::shared_ptr<T> value = read(entity);
            _value = std::move(value);
            _map = &values;
            _version = values.Version();
        }
        return static_cast<T*>(_value.get());
    }

private:
    const Corvel::Entities::TypedValueMap* _map = nullptr;
    std::uint64_t _version = 0;
    std::shared_ptr<void> _value;
};

// A predicate over one keyed value of the entity that a node of that entity may test through a
// kept read of its own, with the same result and the same errors as Invoke.
class IKeptPredicate {
public:
    virtual bool Test(const Corvel::Entities::IEntity& entity, KeptRead& kept) const = 0;

protected:
    ~IKeptPredicate() = default;
};

} // namespace Game::Gameplay
