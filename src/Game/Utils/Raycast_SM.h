#pragma once

#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"

namespace ZARN::StaticMethods {

// Physics casts that always give a usable point: the hit point, or the end of the cast.
// A sphere radius of 0 or less casts a ray; triggers follow Physics::QueriesHitTriggers().
class Raycast_SM {
public:
    // The hit record; on a miss it has no collider and its point is origin + unit direction x
    // scanDistance (the origin for a direction of length 1e-5 or less).
    static Engine::Physics::RaycastHit GetRaycastHit(Engine::Vector3 origin, Engine::Vector3 direction,
                                                     float scanDistance, Engine::LayerMask layerMask,
                                                     float sphereRadius);
    static Engine::Vector3 GetRaycastHitPosition(Engine::Vector3 origin, Engine::Vector3 direction,
                                                 float scanDistance, Engine::LayerMask layerMask,
                                                 float sphereRadius);
    // Against the layers "Default" and "MainWall".
    static Engine::Vector3 GetRaycastHitPosition(Engine::Vector3 origin, Engine::Vector3 direction,
                                                 float scanDistance, float sphereRadius);
};

} // namespace ZARN::StaticMethods
