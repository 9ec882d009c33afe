#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDisable.h"

namespace Corvel::Entities {

// An IEntityDisable that calls a callback; without one it does nothing.
class EntityDisable : public virtual IEntityDisable {
public:
    EntityDisable() = default;
    explicit EntityDisable(Engine::Action<IEntity&> action) : _action(std::move(action)) {}

    void Disable(IEntity& entity) override {
        if (_action) _action(entity);
    }

private:
    Engine::Action<IEntity&> _action;
};

} // namespace Corvel::Entities
