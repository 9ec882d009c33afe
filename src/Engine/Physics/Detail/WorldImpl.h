#pragma once

// The world's Bullet state and the narrow-phase helpers shared by the physics sources.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Engine/Physics/Detail/CellPool.h"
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

    // Every collider's box in a tree of its layer: what queries and trigger pairs walk, so a query
    // for a few layers never visits the colliders of the others. Each layer has four trees, by
    // trigger or not and listened or quiet, so the trigger pass never visits a pair that nobody
    // listens to. Bullet's broadphase holds only what the simulation pairs (bodies and solid
    // colliders), so a crowd of triggers and moving colliders costs it nothing.
    enum TreeKind { LISTENED_TRIGGERS, QUIET_TRIGGERS, LISTENED_OTHERS, QUIET_OTHERS, TREE_KINDS };
    static constexpr int LAYERS = 32;
    static int TreeOf(const WorldCollider& collider);
    btDbvt layerTrees[LAYERS * TREE_KINDS]; // by layer * TREE_KINDS + kind

    // The world's objects and their Bullet sides, each kind side by side in creation order.
    Detail::CellPool objects{std::max(sizeof(WorldCollider), sizeof(WorldBody))};
    Detail::CellPool natives{sizeof(Detail::Native)};

    // Reused scratch, so queries and steps allocate nothing in steady state.
    btAlignedObjectArray<const btDbvtNode*> stack;
    std::vector<WorldCollider*> candidates;
    std::vector<WorldHit> hits;
    std::vector<WorldCollider*> found;
    std::vector<Pair> triggerPairs, lastTriggerPairs, contactPairs, lastContactPairs, sortScratch;

    // Attached bodies that the pair filter counts as dynamic: without one it refuses every pair.
    int dynamicBodies = 0;

    Impl();
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    // Moves the object's box in Bullet's broadphase after its transform changed.
    void UpdateAabb(btCollisionObject& object);

    // Whether the simulation can pair the collider with a body, so Bullet's world must hold it.
    static bool Simulated(const WorldCollider& collider);
    // Puts the collider's box into its layer's tree (after it was added, moved or changed layer);
    // Untrack takes it out. The second form takes the shape's box as the caller computed it.
    void Track(WorldCollider& collider);
    void Track(WorldCollider& collider, const btVector3& min, const btVector3& max);
    void Untrack(WorldCollider& collider);

    // The trigger pairs touching now into `triggerPairs`, unsorted: one walk of each pair of trees
    // that can hold a listened pair, instead of a query per trigger.
    void GatherTriggerPairs();
    // Sorts pairs by their ids (a radix sort: the pass sorts thousands of pairs every step).
    void SortPairs(std::vector<Pair>& pairs);

    // Colliders whose broadphase box meets [min, max] and whose layer is in mask, into `candidates`.
    template <class Visit>
    void ForEachTree(std::uint32_t mask, Visit&& visit);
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
// Shapes this close count as touching, so exactly touching shapes (stacked boxes) overlap whatever
// the rounding.
constexpr btScalar TOUCH_TOLERANCE = 1e-4f;
// Whether two convex shapes overlap (touching counts). Spheres, capsules and boxes are settled
// exactly in closed form; other shapes by the distance between their cores.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb);
// Whether a convex query shape touches the collider.
bool Overlaps(const btConvexShape* shape, const btTransform& transform, const WorldCollider& collider);
// The first hit of the segment from `from` to `to` on the collider (convex or mesh; a mesh's back
// faces are not hit): the fraction of the segment and the unit normal.
bool RayAgainst(const WorldCollider& collider, const btVector3& from, const btVector3& to, btScalar& fraction,
                btVector3& normal);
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
