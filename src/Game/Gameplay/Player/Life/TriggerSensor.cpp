/*
 * Relays the trigger signals of one box collider to the sensor's hooks and events. Subscribing and
 * unsubscribing both go through Watch, which Awake turns on and OnDestroy turns off, while
 * SetCollider uses it to move a live subscription from one box to another.
 */
#include "Game/Gameplay/Player/Life/TriggerSensor.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

using Callback = Engine::Signal<const TriggerSensor::ColliderPtr&>::Callback;

void TriggerSensor::SetCollider(std::shared_ptr<Engine::Physics::BoxCollider> collider) {
    // Before Awake this is false and the box is only stored, to be subscribed later. Afterwards
    // the old box must be released before it is replaced, or its contacts would keep arriving
    // here.
    const bool watching = _watching;
    if (watching) Watch(false);
    _collider = std::move(collider);
    if (watching) Watch(true);
}

void TriggerSensor::Awake() {
    // A box from the scene data or an earlier SetCollider wins over the object's own.
    if (!_collider) _collider = GetComponent<Engine::Physics::BoxCollider>();
    Watch(true);
}

void TriggerSensor::OnDestroy() { Watch(false); }

void TriggerSensor::Watch(bool watch) {
    // Recorded even without a box: after SetCollider(nullptr) on an awake sensor the flag stays
    // true, so the next box set is subscribed at once.
    _watching = watch;
    if (!_collider) return;
    if (watch) {
        _collider->OnTriggerEnter.Subscribe(Callback::Bind<&TriggerSensor::Entered>(this));
        _collider->OnTriggerStay.Subscribe(Callback::Bind<&TriggerSensor::Stayed>(this));
        _collider->OnTriggerExit.Subscribe(Callback::Bind<&TriggerSensor::Exited>(this));
    } else {
        _collider->OnTriggerEnter.Unsubscribe(Callback::Bind<&TriggerSensor::Entered>(this));
        _collider->OnTriggerStay.Unsubscribe(Callback::Bind<&TriggerSensor::Stayed>(this));
        _collider->OnTriggerExit.Unsubscribe(Callback::Bind<&TriggerSensor::Exited>(this));
    }
}

void TriggerSensor::Entered(const ColliderPtr& other) {
    OnTriggerEntered(other);
    OnEntered.Invoke(other);
}

void TriggerSensor::Stayed(const ColliderPtr& other) {
    OnTriggerStayed(other);
    OnStay.Invoke(other);
}

void TriggerSensor::Exited(const ColliderPtr& other) {
    if (_isDebugEnabled) {
        const auto object = other ? other->GameObject() : nullptr;
        P::Log("On trigger exit = " + (object ? object->Name() : std::string()));
    }
    OnTriggerExited(other);
    OnExited.Invoke(other);
}

TriggerSensor::EntityColliders TriggerSensor::GetEntityColliders() const {
    // Without a box there is nothing to overlap, so the result is empty.
    if (!_collider) return {};
    return PhysicsUseCases::FindEntityOverlappingColliders(*_collider, Engine::Physics::ALL_LAYERS);
}

void TriggerSensor::Register(Engine::TypeBuilder<TriggerSensor> type) {
    type.Field("Collider", &TriggerSensor::_collider).Field("isDebugEnabled", &TriggerSensor::_isDebugEnabled);
}

static const Engine::TypeRegistration<TriggerSensor> s_type{"Game::Gameplay::TriggerSensor"};

} // namespace Game::Gameplay
