#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// A configured value that an installer binds to an entity: Install wires the value to the
// entity and returns it; the caller adds it under its key.
template <class T>
class EntityInstaller : public virtual Engine::Object {
public:
    EntityInstaller() = default;
    explicit EntityInstaller(std::shared_ptr<T> value) : _value(std::move(value)) {}

    const std::shared_ptr<T>& Value() const noexcept { return _value; }
    void SetValue(std::shared_ptr<T> value) { _value = std::move(value); }

    virtual std::shared_ptr<T> Install(Corvel::Entities::IEntity& entity) = 0;

    static void Register(Engine::TypeBuilder<EntityInstaller> type) { type.Field("value", &EntityInstaller::_value); }

protected:
    std::shared_ptr<T> _value;
};

} // namespace Game::Gameplay
