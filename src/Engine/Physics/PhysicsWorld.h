#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/CharacterMotion.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/ContactEvent.h"
#include "Engine/Physics/QueryTriggerInteraction.h"
#include "Engine/Physics/WorldBody.h"
#include "Engine/Physics/WorldCollider.h"
#include "Engine/Physics/WorldHit.h"

namespace Engine::Physics {

// The Bullet-backed physics world: colliders for queries and triggers, rigid bodies for the simulation.
//
// Query rules (the same for every query):
// - `mask` selects layers by bit (-1 all, 0 none); disabled colliders and bodies are never reported.
// - Triggers are reported per `QueryTriggerInteraction` (UseGlobal follows QueriesHitTriggers(), true
//   by default).
// - Bad input (a non-finite origin or direction, a zero direction, a radius, size or distance that is
//   not positive, a zero mask) gives no result. An infinite distance reaches the end of the world.
// - A ray does not hit a convex collider that contains its origin, nor the back face of a mesh. A cast
//   reports colliders it starts in at distance 0 (see WorldHit).
// - Order: hits by distance (in steps of 0.1 mm), then by collider id (creation order); overlaps by
//   collider id. Results past the caller's buffer are dropped, so a cap keeps the nearest hits or
//   the oldest colliders.
// - Queries allocate nothing once the world's internal buffers have grown to the scene.
class PhysicsWorld {
public:
    static constexpr Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const;
    void SetGravity(Vector3 gravity);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { _queriesHitTriggers = value; }

    WorldCollider& CreateCollider(const ColliderShape& shape);
    WorldBody& CreateBody();
    // Removes and frees the object; references to it resolve to null afterwards.
    void Destroy(WorldObject& object);
    WorldObject* Resolve(ObjectRef ref) const;
    std::size_t ObjectCount() const { return _count; }

    // One simulation step of dt seconds: bodies move, then trigger and collision changes are found.
    // Trigger pairs (a trigger and any other collider, both enabled, of different groups, at least one
    // of them listened) give Enter on the first step they overlap, Stay on each later one, Exit on the
    // first step apart; a pair whose collider was disabled or destroyed, or whose sides both turned
    // quiet, ends without Exit. Collision events are Enter only, for a
    // dynamic body touching a solid collider or another body. Events are in order of (a, b) ids.
    void Step(float dt)
    {
        Simulate(dt);
        FindContacts();
    }
    // The two halves of Step, for a caller that moves objects between them (bodies write their poses back).
    void Simulate(float dt);
    void FindContacts();
    std::span<const ContactEvent> TriggerEvents() const { return _triggerEvents; }
    std::span<const ContactEvent> CollisionEvents() const { return _collisionEvents; }

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction triggers,
                 WorldHit& hit);
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction triggers,
                   std::span<WorldHit> hits);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                    QueryTriggerInteraction triggers, WorldHit& hit);
    int SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                      QueryTriggerInteraction triggers, std::span<WorldHit> hits);
    bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation, float maxDistance,
                 int mask, QueryTriggerInteraction triggers, WorldHit& hit);
    int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation, float maxDistance,
                   int mask, QueryTriggerInteraction triggers, std::span<WorldHit> hits);
    bool CheckSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers);
    int OverlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers,
                      std::span<WorldCollider*> results);
    int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int mask,
                   QueryTriggerInteraction triggers, std::span<WorldCollider*> results);

    // Moves a capsule collider by `delta` with collide-and-slide against solid, non-trigger colliders of
    // other groups: it climbs steps up to stepOffset, walks slopes up to slopeLimit and treats steeper
    // ones as walls. Every contact while moving is appended to `contacts` (cleared first), in the order
    // met. Returns CollisionFlags; Below means it touched ground.
    int MoveCharacter(WorldCollider& capsule, Vector3 delta, const CharacterMotion& motion,
                      std::vector<CharacterContact>& contacts);

    struct Impl;

private:
    friend class WorldObject;
    friend class WorldCollider;
    friend class WorldBody;

    void Attach(WorldObject& object);
    void Detach(WorldObject& object);
    // A new object of kind T in a free slot (a released one first), with the next id.
    template <class T, class... Args>
    T& Place(Args&&... args);

    // Destroys an object in its cell of the world's pool.
    struct ObjectDeleter {
        void operator()(WorldObject* object) const;
    };

    std::unique_ptr<Impl> _impl;
    std::vector<std::unique_ptr<WorldObject, ObjectDeleter>> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::uint32_t _nextId = 1;
    std::size_t _count = 0;
    bool _queriesHitTriggers = true;
    std::vector<ContactEvent> _triggerEvents;
    std::vector<ContactEvent> _collisionEvents;
};

} // namespace Engine::Physics
