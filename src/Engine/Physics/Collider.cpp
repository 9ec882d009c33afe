/*
 * Ties a collider component to its counterpart in the physics world. Awake creates the world
 * collider and lists the component with the system, OnEnable and OnDisable switch it, ShapeChanged
 * replaces its shape, and Leave takes it out again. The component holds the system weakly and the
 * world collider by raw pointer, so code that runs after Awake checks them before use. The rest
 * registers the data fields of the collider types.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"

namespace Engine::Physics {

// Covers a collider that is destroyed without OnDestroy; after OnDestroy, Leave finds nothing left
// to do.
Collider::~Collider() { Leave(); }

void Collider::SetIsTrigger(bool isTrigger)
{
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    // Before Awake there is no world collider; the stored flag is applied when Awake creates it.
    if (_world) _world->SetTrigger(isTrigger);
    if (auto system = _system.lock()) system->AttachmentsChanged();
}

Engine::Bounds Collider::Bounds() const
{
    Engine::Bounds bounds;
    if (!_world || !_world->Enabled()) {
        if (auto transform = Transform()) bounds.center = transform->Position();
        return bounds;
    }
    Vector3 min, max;
    _world->GetBounds(min, max);
    bounds.SetMinMax(min, max);
    return bounds;
}

Vector3 Collider::ClosestPoint(Vector3 position) const
{
    if (!_world || !_world->Enabled()) return position;
    return _world->ClosestPoint(position);
}

std::shared_ptr<Rigidbody> Collider::AttachedRigidbody() const
{
    if (!_attached) return nullptr;
    // Goes through the body's own weak reference to share its ownership; the result is null once
    // the body's last owner has let go.
    return std::static_pointer_cast<Rigidbody>(_attached->weak_from_this().lock());
}

void Collider::ShapeChanged()
{
    // Counts the change even with no world collider, where the new shape waits in the fields until
    // Awake calls MakeShape.
    ++_shapeVersion;
    if (_world) _world->SetShape(MakeShape());
}

void Collider::Awake()
{
    auto system = PhysicsSystem::Get();
    _system = system;
    _world = &system->World().CreateCollider(MakeShape());
    // Kept disabled until OnEnable has placed it at the transform.
    _world->SetEnabled(false);
    // The way back from a world collider to its component, which CharacterController::Move uses to
    // turn contacts into hit records.
    _world->SetUserData(this);
    _world->SetTrigger(_isTrigger);
    system->Add(*this);
}

void Collider::OnEnable()
{
    auto system = _system.lock();
    if (!system || !_world) return;
    // The pose comes first: enabled before this, the collider would enter the world wherever it
    // was last placed.
    system->Sync(*this);
    system->SetEnabled(*this, true);
    system->AttachmentsChanged();
}

void Collider::OnDisable()
{
    auto system = _system.lock();
    if (_world) {
        if (system)
            system->SetEnabled(*this, false);
        else
            _world->SetEnabled(false);
    }
    if (system) system->AttachmentsChanged();
}

void Collider::OnDestroy() { Leave(); }

void Collider::Leave()
{
    auto system = _system.lock();
    if (system && _world) {
        // The system drops its entry while the world collider still exists; after Destroy the
        // pointer must not be used.
        system->Remove(*this);
        system->World().Destroy(*_world);
    }
    // Clearing both lets OnDestroy and the destructor each call Leave, with the second call doing
    // nothing.
    _world = nullptr;
    _system.reset();
}

// --- data ---

void Collider::Register(Engine::TypeBuilder<Collider> type) { type.Field("isTrigger", &Collider::_isTrigger); }

void BoxCollider::Register(Engine::TypeBuilder<BoxCollider> type)
{
    // Fields are bound by member pointer, so writing them as data bypasses the setters and does
    // not call ShapeChanged.
    type.Base<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

void SphereCollider::Register(Engine::TypeBuilder<SphereCollider> type)
{
    type.Base<Collider>().Field("center", &SphereCollider::_center)
        .Field("radius", &SphereCollider::_radius);
}

void CapsuleCollider::Register(Engine::TypeBuilder<CapsuleCollider> type)
{
    type.Base<Collider>()
        .Field("center", &CapsuleCollider::_center)
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

void MeshCollider::Register(Engine::TypeBuilder<MeshCollider> type)
{
    type.Base<Collider>()
        .Field("vertices", &MeshCollider::_vertices)
        .Field("triangles", &MeshCollider::_triangles)
        .Field("convex", &MeshCollider::_convex);
}

void MeshCollider::OnAfterDeserialize()
{
    // The data holds flat vertex and index lists; they become one TriangleMesh here, once both
    // have been read.
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = _vertices;
    mesh->indices = _triangles;
    SetMesh(std::move(mesh));
}

void CharacterController::Register(Engine::TypeBuilder<CharacterController> type)
{
    type.Field("center", &CharacterController::_center)
        .Field("radius", &CharacterController::_radius)
        .Field("height", &CharacterController::_height)
        .Field("slopeLimit", &CharacterController::_slopeLimit)
        .Field("stepOffset", &CharacterController::_stepOffset)
        .Field("skinWidth", &CharacterController::_skinWidth);
}

// These objects are constructed during static initialisation, so no other code has to call them.
static const Engine::TypeRegistration<Collider> s_collider{"Engine::Physics::Collider"};
static const Engine::TypeRegistration<CharacterController> s_characterController{"Engine::Physics::CharacterController"};
static const Engine::TypeRegistration<BoxCollider> s_boxCollider{"Engine::Physics::BoxCollider"};
static const Engine::TypeRegistration<SphereCollider> s_sphereCollider{"Engine::Physics::SphereCollider"};
static const Engine::TypeRegistration<CapsuleCollider> s_capsuleCollider{"Engine::Physics::CapsuleCollider"};
static const Engine::TypeRegistration<MeshCollider> s_meshCollider{"Engine::Physics::MeshCollider"};

} // namespace Engine::Physics
