/*
 * Gives callers free functions over the world of the current PhysicsSystem, turning the world's
 * raw hits and colliders into ones that share ownership of the Collider. A query that fills a span
 * runs in two steps: the world writes into a scratch buffer kept by the system, then the results
 * are converted into the caller's span. Later queries on the same system reuse those buffers, so
 * each converts its results before it returns.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"

namespace Engine::Physics {

namespace {

std::shared_ptr<Collider> ColliderOf(const WorldCollider* collider)
{
    // The user data must be null or point to a live Collider, as the cast is unchecked. A collider
    // that no shared pointer owns any more gives null here.
    auto* owner = collider ? static_cast<Collider*>(collider->UserData()) : nullptr;
    return owner ? std::static_pointer_cast<Collider>(owner->weak_from_this().lock()) : nullptr;
}

RaycastHit Convert(const WorldHit& hit) { return {ColliderOf(hit.collider), hit.point, hit.normal, hit.distance}; }

std::span<WorldHit> HitScratch(PhysicsSystem& system, std::size_t size)
{
    // Only grows, so repeated queries stop allocating. The span has the size asked for, not that
    // of the buffer: after a query for 64, one for 8 sees just the first 8.
    if (system.hitScratch.size() < size) system.hitScratch.resize(size);
    return {system.hitScratch.data(), size};
}

int Fill(std::span<const WorldHit> hits, int count, std::span<RaycastHit> results)
{
    // `count` must fit both spans; entries of `results` past it keep their old values.
    for (int i = 0; i < count; ++i) results[i] = Convert(hits[i]);
    return count;
}

bool Single(bool found, const WorldHit& worldHit, RaycastHit& hit)
{
    // A miss clears `hit`, so nothing from an earlier query survives. A hit whose collider has no
    // living owner returns false too, though its point, normal and distance are filled in.
    hit = found ? Convert(worldHit) : RaycastHit{};
    return hit.collider != nullptr;
}

int FillColliders(PhysicsSystem& system, int count, std::span<std::shared_ptr<Collider>> results)
{
    // Reads the raw pointers the query just left in the system's buffer, so it must directly
    // follow that query. An entry can be null and still be counted.
    for (int i = 0; i < count; ++i) results[i] = ColliderOf(system.colliderScratch[i]);
    return count;
}

std::span<WorldCollider*> ColliderScratch(PhysicsSystem& system, std::size_t size)
{
    if (system.colliderScratch.size() < size) system.colliderScratch.resize(size);
    return {system.colliderScratch.data(), size};
}

} // namespace

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers)
{
    WorldHit worldHit;
    bool found = PhysicsSystem::Current().World().Raycast(origin, direction, maxDistance, layerMask, triggers, worldHit);
    return Single(found, worldHit, hit);
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    WorldHit worldHit;
    // Returns the world's answer as it is, without looking up the owner, so no shared pointer is
    // made.
    return PhysicsSystem::Current().World().Raycast(origin, direction, maxDistance, layerMask, triggers, worldHit);
}

int RaycastAll(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers)
{
    PhysicsSystem& system = PhysicsSystem::Current();
    // The caller's span sets the limit: the world gets exactly as many slots as `results` has,
    // none if it is empty.
    auto hits = HitScratch(system, results.size());
    int n = system.World().RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
    return Fill(hits, n, results);
}

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers)
{
    WorldHit worldHit;
    bool found = PhysicsSystem::Current().World().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers,
                                                          worldHit);
    return Single(found, worldHit, hit);
}

int SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                  int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsSystem& system = PhysicsSystem::Current();
    auto hits = HitScratch(system, results.size());
    int n = system.World().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers, hits);
    return Fill(hits, n, results);
}

bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
             float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    WorldHit worldHit;
    bool found = PhysicsSystem::Current().World().BoxCast(center, halfExtents, direction, orientation, maxDistance,
                                                       layerMask, triggers, worldHit);
    return Single(found, worldHit, hit);
}

int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
               Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsSystem& system = PhysicsSystem::Current();
    auto hits = HitScratch(system, results.size());
    int n = system.World().BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers,
                                       hits);
    return Fill(hits, n, results);
}

bool CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers)
{
    return PhysicsSystem::Current().World().CheckSphere(position, radius, layerMask, triggers);
}

int OverlapSphere(Vector3 position, float radius, std::span<std::shared_ptr<Collider>> results, int layerMask,
                  QueryTriggerInteraction triggers)
{
    PhysicsSystem& system = PhysicsSystem::Current();
    auto found = ColliderScratch(system, results.size());
    int n = system.World().OverlapSphere(position, radius, layerMask, triggers, found);
    // The entries written here share ownership, so they keep their colliders alive until the
    // caller overwrites or clears them.
    return FillColliders(system, n, results);
}

int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<std::shared_ptr<Collider>> results,
               Quaternion orientation, int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsSystem& system = PhysicsSystem::Current();
    auto found = ColliderScratch(system, results.size());
    int n = system.World().OverlapBox(center, halfExtents, orientation, layerMask, triggers, found);
    return FillColliders(system, n, results);
}

void SyncTransforms() { PhysicsSystem::Current().SyncTransforms(); }
bool QueriesHitTriggers() { return PhysicsSystem::Current().World().QueriesHitTriggers(); }
// The setting lives in the world of whichever system is current at the time of the call; nothing
// is stored here.
void SetQueriesHitTriggers(bool value) { PhysicsSystem::Current().World().SetQueriesHitTriggers(value); }
Vector3 Gravity() { return PhysicsSystem::Current().World().Gravity(); }
void SetGravity(Vector3 gravity) { PhysicsSystem::Current().World().SetGravity(gravity); }

} // namespace Engine::Physics
