/*
 * Connects a component to its owner and the runtime: owner lookups go through a raw back pointer,
 * while enabling and destruction are passed to Runtime.
 */
#include "Engine/Core/Component.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"

namespace Engine {

std::shared_ptr<GameObject> Component::GameObject() const {
    if (_gameObject == nullptr) return nullptr;
    // Makes an owning pointer from the raw back pointer, sharing the scene object's existing
    // reference count.
    return std::static_pointer_cast<Engine::GameObject>(_gameObject->shared_from_this());
}

std::shared_ptr<Transform> Component::Transform() const {
    return _gameObject != nullptr ? _gameObject->Transform() : nullptr;
}

void Component::SetEnabled(bool enabled) { Runtime::SetComponentEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the state reached through OnEnable, not merely the `_enabled` flag.
    if (!IsActiveAndEnabled()) {
        Log::Error("A routine cannot start on a component that is not active and enabled.", this);
        return {};
    }
    return _routines.Start(std::move(routine));
}

void Component::DestroyNow() { Runtime::DestroyComponentNow(*this); }

} // namespace Engine
