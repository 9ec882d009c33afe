#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityFixedUpdate.h"

namespace Corvel::Entities {

// An IEntityFixedUpdate that calls a callback; without one it does nothing.
class EntityFixedUpdate : public virtual IEntityFixedUpdate {
public:
    EntityFixedUpdate() = default;
    explicit EntityFixedUpdate(Engine::Action<IEntity&, float> action) : _action(std::move(action)) {}

    void OnFixedUpdate(IEntity& entity, float deltaTime) override {
        if (_action) _action(entity, deltaTime);
    }

private:
    Engine::Action<IEntity&, float> _action;
};

} // namespace Corvel::Entities
