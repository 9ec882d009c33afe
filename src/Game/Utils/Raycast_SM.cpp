/*
 * Chooses between a ray and a sphere cast and fills in an end point when nothing is hit. Both
 * position overloads end up in GetRaycastHit.
 */
#include "Game/Utils/Raycast_SM.h"

#include "Engine/Physics/Physics.h"

namespace ZARN::StaticMethods {

using Engine::Vector3;
using Engine::Physics::RaycastHit;

RaycastHit Raycast_SM::GetRaycastHit(Vector3 origin, Vector3 direction, float scanDistance,
                                     Engine::LayerMask layerMask, float sphereRadius)
{
    // Normalized so that scanDistance alone sets the reach: direction (0, 0, 5) with distance 10
    // from the origin ends at (0, 0, 10) on a miss.
    Vector3 unit = direction.Normalized();
    RaycastHit hit;
    if (sphereRadius <= 0)
        Engine::Physics::Raycast(origin, unit, hit, scanDistance, layerMask);
    else
        Engine::Physics::SphereCast(origin, sphereRadius, unit, hit, scanDistance, layerMask);
    // The collider is the sign of a hit; callers must test it, because the point is filled in
    // either way.
    if (!hit.collider) hit.point = origin + unit * scanDistance;
    return hit;
}

Vector3 Raycast_SM::GetRaycastHitPosition(Vector3 origin, Vector3 direction, float scanDistance,
                                          Engine::LayerMask layerMask, float sphereRadius)
{
    RaycastHit hit = GetRaycastHit(origin, direction, scanDistance, layerMask, sphereRadius);
    // The editor's red debug line back along the direction has no counterpart here: it never
    // affected the game.
    return hit.collider ? hit.point : origin + direction.Normalized() * scanDistance;
}

Vector3 Raycast_SM::GetRaycastHitPosition(Vector3 origin, Vector3 direction, float scanDistance, float sphereRadius)
{
    return GetRaycastHitPosition(origin, direction, scanDistance, Engine::LayerMask::GetMask({"Default", "MainWall"}),
                                 sphereRadius);
}

} // namespace ZARN::StaticMethods
