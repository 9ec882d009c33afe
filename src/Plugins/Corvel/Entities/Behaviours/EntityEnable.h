#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"

namespace Corvel::Entities {

// An IEntityEnable that calls a callback; without one it does nothing.
class EntityEnable : public virtual IEntityEnable {
public:
    EntityEnable() = default;
    explicit EntityEnable(Engine::Action<IEntity&> action) : _action(std::move(action)) {}

    void Enable(IEntity& entity) override {
        if (_action) _action(entity);
    }

private:
    Engine::Action<IEntity&> _action;
};

} // namespace Corvel::Entities
