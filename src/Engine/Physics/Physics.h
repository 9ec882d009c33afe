/*
 * Declares the free functions through which game code asks the scene's physics world what a ray, a
 * swept shape or a placed volume meets. Casts report hits as RaycastHit and overlaps hand out
 * shared pointers to colliders, with a layer mask and a trigger setting as trailing defaults. The
 * last group reaches the state that queries depend on or the simulation uses: collider poses, the
 * global trigger setting and gravity.
 */
#pragma once

#include <limits>
#include <memory>
#include <span>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/QueryTriggerInteraction.h"
#include "Engine/Physics/RaycastHit.h"

// Queries of the runtime's physics world (see PhysicsWorld for the rules every query follows:
// layer masks, triggers, bad input, the order of results). They see colliders where the last
// fixed step (or SyncTransforms) put them. The forms with a buffer fill it and return the count;
// a full buffer is the cap.
namespace Engine::Physics {

class Collider;

// Every layer but "Ignore Raycast" (2).
constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);
// All 32 bits are set, so unlike the default mask this one includes layer 2.
constexpr int ALL_LAYERS = -1;
// Usable as a distance because the world shortens a cast to the extent of its colliders before it
// computes an end point.
constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
             int layerMask = DEFAULT_RAYCAST_LAYERS,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = INFINITE_DISTANCE,
             int layerMask = DEFAULT_RAYCAST_LAYERS,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int RaycastAll(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
               float maxDistance = INFINITE_DISTANCE, int layerMask = DEFAULT_RAYCAST_LAYERS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                float maxDistance = INFINITE_DISTANCE, int layerMask = DEFAULT_RAYCAST_LAYERS,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                  float maxDistance = INFINITE_DISTANCE, int layerMask = DEFAULT_RAYCAST_LAYERS,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// The orientation stands before maxDistance here, while in SphereCast the distance follows the hit
// directly.
bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
             Quaternion orientation = Quaternion::Identity(), float maxDistance = INFINITE_DISTANCE,
             int layerMask = DEFAULT_RAYCAST_LAYERS,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
               Quaternion orientation = Quaternion::Identity(), float maxDistance = INFINITE_DISTANCE,
               int layerMask = DEFAULT_RAYCAST_LAYERS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

bool CheckSphere(Vector3 position, float radius, int layerMask = DEFAULT_RAYCAST_LAYERS,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The overlap queries default to ALL_LAYERS but CheckSphere to the raycast layers: with the
// defaults, a collider on layer 2 is found here and missed by CheckSphere. A filled element shares
// ownership, so it keeps its collider alive until the caller resets it.
int OverlapSphere(Vector3 position, float radius, std::span<std::shared_ptr<Collider>> results,
                  int layerMask = ALL_LAYERS, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<std::shared_ptr<Collider>> results,
               Quaternion orientation = Quaternion::Identity(), int layerMask = ALL_LAYERS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Call this after moving a transform when a query must see the new pose before the next fixed
// step.
void SyncTransforms();
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool value);
Vector3 Gravity();
void SetGravity(Vector3 gravity);

} // namespace Engine::Physics
