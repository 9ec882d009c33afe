#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Corvel::Entities {

// An IEntityInit that calls a callback; without one it does nothing.
class EntityInit : public virtual IEntityInit {
public:
    EntityInit() = default;
    explicit EntityInit(Engine::Action<IEntity&> action) : _action(std::move(action)) {}

    void Init(IEntity& entity) override {
        if (_action) _action(entity);
    }

private:
    Engine::Action<IEntity&> _action;
};

} // namespace Corvel::Entities
