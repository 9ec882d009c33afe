#pragma once

// The world's Bullet state and the narrow-phase helpers shared by the physics sources.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Engine/Physics/Detail/Native.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine::Physics {

struct PhysicsWorld::Impl final : btOverlapFilterCallback {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    struct Pair {
        std::uint32_t idA, idB, slotA, slotB;
        Vector3 point, normal;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };

    // Beside the broadphase, one tree of collider boxes per layer, so a query for a few layers never
    // visits the colliders of the others.
    btDbvt layerTrees[32];
    int trackedColliders = 0;

    // Reused scratch, so queries and steps allocate nothing in steady state.
    btAlignedObjectArray<const btDbvtNode*> stack;
    std::vector<WorldCollider*> candidates;
    std::vector<WorldHit> hits;
    std::vector<WorldCollider*> found;
    std::vector<Pair> triggerPairs, lastTriggerPairs, contactPairs, lastContactPairs;

    Impl();
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    // Puts the collider's broadphase box into its layer's tree (after it was added, moved or changed
    // layer); Untrack takes it out.
    void Track(WorldCollider& collider);
    void Untrack(WorldCollider& collider);

    // Whether a query for mask walks its layers' trees: when they hold at most half of the
    // colliders. Otherwise walking the broadphase and filtering its leaves is the shorter way.
    bool WalksLayerTrees(std::uint32_t mask) const;

    // Colliders whose broadphase box meets [min, max] and whose layer is in mask, into `candidates`.
    void GatherBox(const btVector3& min, const btVector3& max, std::uint32_t mask);
    // The same along a ray segment.
    void GatherRay(const btVector3& from, const btVector3& to, std::uint32_t mask);
    // Limits a cast length to the world's extent, so an infinite reach stays precise.
    float Reach(const btVector3& origin, float maxDistance);
};

namespace Detail {

struct CastResult {
    float distance = 0.0f;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    bool startOverlap = false;
};

// Signed distance between two convex shapes (negative: penetration); point on b, normal from b to a.
bool ClosestPoints(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb,
                   btScalar& distance, btVector3& pointOnB, btVector3& normalOnB);
// Whether a convex query shape touches the collider.
bool Overlaps(const btConvexShape* shape, const btTransform& transform, const WorldCollider& collider);
// Sweeps a convex shape from `from` along the unit `dir` for `length` against the collider. With
// `blockOnlyApproaching`, a collider it starts in blocks only when the move goes deeper into it.
bool Cast(const btConvexShape* shape, const btTransform& from, const btVector3& dir, float length,
          const WorldCollider& collider, bool blockOnlyApproaching, CastResult& result);

inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quaternion q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

} // namespace Detail
} // namespace Engine::Physics
