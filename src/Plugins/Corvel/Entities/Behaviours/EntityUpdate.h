#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Corvel::Entities {

// An IEntityUpdate that calls a callback; without one it does nothing.
class EntityUpdate : public virtual IEntityUpdate {
public:
    EntityUpdate() = default;
    explicit EntityUpdate(Engine::Action<IEntity&, float> action) : _action(std::move(action)) {}

    void OnUpdate(IEntity& entity, float deltaTime) override {
        if (_action) _action(entity, deltaTime);
    }

private:
    Engine::Action<IEntity&, float> _action;
};

} // namespace Corvel::Entities
