/*
 * Keeps a zone's inside/outside state and registers the zone with InteractiveController for its
 * lifetime. OnEnter and OnExit are idempotent, so the controller can call them on every test while
 * reactions run only on a change.
 */
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"

static const Engine::TypeRegistration<IInteractiveZone> s_type{"IInteractiveZone"};

void IInteractiveZone::Register(Engine::TypeBuilder<IInteractiveZone> type) {
    type.Field("InteractiveRadius", &IInteractiveZone::InteractiveRadius)
        .Field("PositionOffset", &IInteractiveZone::PositionOffset)
        .Field("lock", &IInteractiveZone::_lock);
}

Engine::Vector3 IInteractiveZone::ZoneCenter() const {
    const auto transform = Transform();
    return (transform ? transform->Position() : Engine::Vector3{}) + PositionOffset;
}

void IInteractiveZone::Start() {
    InteractiveController::AddInteractiveObject(std::dynamic_pointer_cast<IInteractiveZone>(shared_from_this()));
}

void IInteractiveZone::OnDestroy() { InteractiveController::RemoveInteractiveObject(this); }

void IInteractiveZone::OnEnter() {
    if (_lock || _activated) return;
    // The flag changes before the reactions run, so a nested OnEnter from one of them returns at
    // once.
    _activated = true;
    InteractiveZone_OnEnter();
    OnEntered.Invoke();
}

void IInteractiveZone::OnExit() {
    if (_lock || !_activated) return;
    _activated = false;
    InteractiveZone_OnExit();
    OnExited.Invoke();
}

void IInteractiveZone::LockInteraction() {
    if (_lock) return;
    // Must come before the lock is set, because OnExit returns early on a locked zone and the exit
    // reactions would be lost.
    OnExit();
    _lock = true;
    _activated = false;
}

void IInteractiveZone::UnlockInteraction() {
    if (!_lock) return;
    _lock = false;
    _activated = false;
}
