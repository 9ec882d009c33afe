/*
 * Ties a component to a body in the physics world. Awake creates the body disabled and registers
 * the component with the system, OnEnable gives it the transform's current pose and switches it
 * on, and OnDestroy or the destructor takes both away. Velocities live in the body while there is
 * one and in the component's own fields otherwise, so they can be set before Awake. The system is
 * held weakly, so teardown touches the world only if it still exists.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/PhysicsSystem.h"

namespace Engine::Physics {

Rigidbody::~Rigidbody()
{
    auto system = _system.lock();
    if (system && _body) {
        system->Remove(*this);
        system->World().Destroy(*_body);
    }
    // OnDestroy also nulls this pointer, so a body it has destroyed is not destroyed again here.
    _body = nullptr;
}

void Rigidbody::SetIsKinematic(bool isKinematic)
{
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    if (_body) _body->SetKinematic(isKinematic);
    // A dynamic body takes over its colliders; a kinematic one lets them follow the transform.
    if (auto system = _system.lock()) system->AttachmentsChanged();
}

Vector3 Rigidbody::Velocity() const { return _body ? _body->Velocity() : _velocity; }

void Rigidbody::SetVelocity(Vector3 velocity)
{
    if (_body)
        _body->SetVelocity(velocity);
    else
        _velocity = velocity;
}

Vector3 Rigidbody::AngularVelocity() const { return _body ? _body->AngularVelocity() : _angularVelocity; }

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity)
{
    if (_body)
        _body->SetAngularVelocity(angularVelocity);
    else
        _angularVelocity = angularVelocity;
}

// Adds straight to the velocity, with no mass or time step: (1, 0, 0) plus (0, 2, 0) gives (1, 2,
// 0). Kinematic bodies ignore it.
void Rigidbody::AddForce(Vector3 velocityChange)
{
    if (_isKinematic) return;
    SetVelocity(Velocity() + velocityChange);
}

void Rigidbody::AddTorque(Vector3 angularVelocityChange)
{
    if (_isKinematic) return;
    SetAngularVelocity(AngularVelocity() + angularVelocityChange);
}

bool Rigidbody::IsSleeping() const { return _body && _body->IsSleeping(); }

void Rigidbody::WakeUp()
{
    if (_body) _body->WakeUp();
}

void Rigidbody::Awake()
{
    auto system = PhysicsSystem::Get();
    _system = system;
    _body = &system->World().CreateBody();
    // Stays out of the simulation and queries until OnEnable.
    _body->SetEnabled(false);
    _body->SetUserData(this);
    _body->SetKinematic(_isKinematic);
    auto transform = Transform();
    _body->SetPose(transform->Position(), transform->Rotation());
    _writtenPosition = transform->Position();
    _writtenRotation = transform->Rotation();
    _body->SetVelocity(_velocity);
    _body->SetAngularVelocity(_angularVelocity);
    system->Add(*this);
}

void Rigidbody::OnEnable()
{
    if (!_body) return;
    auto transform = Transform();
    // The transform may have moved since Awake or while disabled, so the pose is set before
    // enabling.
    _body->SetPose(transform->Position(), transform->Rotation());
    _writtenPosition = transform->Position();
    _writtenRotation = transform->Rotation();
    _body->SetEnabled(true);
    if (auto system = _system.lock()) system->AttachmentsChanged();
}

void Rigidbody::OnDisable()
{
    if (_body) _body->SetEnabled(false);
    if (auto system = _system.lock()) system->AttachmentsChanged();
}

void Rigidbody::OnDestroy()
{
    auto system = _system.lock();
    if (system && _body) {
        // Read before the body is destroyed, so the getters keep returning the last velocities.
        _velocity = _body->Velocity();
        _angularVelocity = _body->AngularVelocity();
        system->Remove(*this);
        system->World().Destroy(*_body);
    }
    _body = nullptr;
    _system.reset();
}

void Rigidbody::Register(Engine::TypeBuilder<Rigidbody> type) { type.Field("isKinematic", &Rigidbody::_isKinematic); }

static const Engine::TypeRegistration<Rigidbody> s_rigidbody{"Engine::Physics::Rigidbody"};

} // namespace Engine::Physics
