#pragma once

#include <memory>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Engine::Physics {

class Collider;
class Rigidbody;

// The runtime's physics service (Runtime::GetService): the world of the scene objects' colliders
// and bodies, stepped in the frame's fixed phase.
//
// Each fixed step (FrameHooks::OnPhysics): colliders and kinematic bodies take their transforms'
// poses (a dynamic body moved by code is placed there), the world is simulated, dynamic bodies
// write their poses back, and trigger and collision changes are found. Then, at
// FrameHooks::OnPhysicsCallbacks, Collider::OnTriggerEnter / Stay / Exit and OnCollisionEnter are
// raised in the order of PhysicsWorld::FindContacts, the lower-id side of each pair first. A
// collider destroyed or disabled by an earlier callback gets no later ones.
class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    static std::shared_ptr<PhysicsSystem> Get();
    // The same service without a lookup or a reference count, for the per-call query functions;
    // valid until the runtime drops its services.
    static PhysicsSystem& Current();

    PhysicsWorld& World() { return _world; }
    // Brings every collider and kinematic body to its transform's pose now.
    void SyncTransforms();

    // Scratch for the query functions, reused so that queries allocate nothing.
    static constexpr std::size_t QUERY_SCRATCH = 128;
    std::vector<WorldHit> hitScratch;
    std::vector<WorldCollider*> colliderScratch;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void AttachmentsChanged() { _attachmentsDirty = true; }
    void Sync(Collider& collider);
    void ResolveAttachments();

    static Collider* ColliderOf(WorldObject* object);
    static Rigidbody* BodyOf(WorldObject* object);
    void FixedStep(float step);
    void Dispatch();

    // A collider's object and transform, the same while it is in the service: the fixed step reads
    // them without taking a reference on each.
    struct Placement {
        const Engine::GameObject* object;
        const Engine::Transform* transform;
    };

    PhysicsWorld _world;
    std::vector<Collider*> _colliders;
    std::vector<Placement> _placements; // by the collider's index in _colliders
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _bodyMoved; // this step's colliders that a dynamic body moves (scratch)
    bool _attachmentsDirty = false;
};

} // namespace Engine::Physics
