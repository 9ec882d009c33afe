#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityLateUpdate.h"

namespace Corvel::Entities {

// An IEntityLateUpdate that calls a callback; without one it does nothing.
class EntityLateUpdate : public virtual IEntityLateUpdate {
public:
    EntityLateUpdate() = default;
    explicit EntityLateUpdate(Engine::Action<IEntity&, float> action) : _action(std::move(action)) {}

    void OnLateUpdate(IEntity& entity, float deltaTime) override {
        if (_action) _action(entity, deltaTime);
    }

private:
    Engine::Action<IEntity&, float> _action;
};

} // namespace Corvel::Entities
