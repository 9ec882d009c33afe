#pragma once

#include <cstdint>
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

    // What the fixed step compares for one collider, by the collider's index: the walk over a crowd
    // reads this array in order instead of each collider's component and world object, which sit
    // on lines of their own. The object is the same while the collider is in the service, and so
    // is the transform unless a rect transform replaces it; both are held without a reference.
    // `enabled`, `listened` and `attached` mirror what the service last gave the world object and
    // the collider. Nothing tells the service that a layer, a trigger listener or a transform
    // changed, so it keeps the counts of such changes it saw when it last read them and reads the
    // object or the collider again only once they moved.
    struct Entry {
        const Engine::GameObject* object;
        const Engine::Transform* transform;
        Collider* collider;
        WorldCollider* world;
        Rigidbody* attached;          // the collider's body (resolved by the service), or null
        std::uint32_t syncedVersion;  // the transform's world version at the last compare; 0: none yet
        std::uint32_t layerChanges;   // GameObject::LayerChanges() when the layer was last read
        std::uint32_t listenerChanges; // the trigger signals' Changes() when the listeners were last read
        std::uint32_t transformReplacements; // GameObject::TransformReplacements() when `transform` was taken
        std::int8_t syncedLayer;      // -1: none yet
        std::int8_t listened;         // as last given to the world object; -1: not yet given
        bool enabled;                 // the world object's
    };
    // The pose last compared, read only when the transform's version moved.
    struct SyncedPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void SetEnabled(Collider& collider, bool enabled);
    void SetAttached(std::size_t index, Rigidbody* body);
    void SyncAt(std::size_t index);

    PhysicsWorld _world;
    std::vector<Entry> _entries;
    std::vector<SyncedPose> _poses; // by the collider's index, beside _entries
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _bodyMoved; // this step's colliders that a dynamic body moves (scratch)
    bool _attachmentsDirty = false;
};

} // namespace Engine::Physics
