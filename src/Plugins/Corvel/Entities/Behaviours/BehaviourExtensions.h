#pragma once

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Entities {

// Subscribe a callback to one lifecycle or tick event of an entity; nothing else.
class BehaviourExtensions {
public:
    BehaviourExtensions() = delete;

    static void WhenInit(IEntity& entity, const Engine::Action<>& action) { entity.OnInitialized().Subscribe(action); }
    static void WhenEnable(IEntity& entity, const Engine::Action<>& action) { entity.OnEnabled().Subscribe(action); }
    static void WhenDisable(IEntity& entity, const Engine::Action<>& action) { entity.OnDisabled().Subscribe(action); }
    static void WhenDispose(IEntity& entity, const Engine::Action<>& action) { entity.OnDisposed().Subscribe(action); }
    static void WhenUpdate(IEntity& entity, const Engine::Action<float>& action) { entity.OnUpdate().Subscribe(action); }
    static void WhenFixedUpdate(IEntity& entity, const Engine::Action<float>& action) {
        entity.OnFixedUpdate().Subscribe(action);
    }
    static void WhenLateUpdate(IEntity& entity, const Engine::Action<float>& action) {
        entity.OnLateUpdate().Subscribe(action);
    }
};

} // namespace Corvel::Entities
