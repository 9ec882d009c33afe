#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"

namespace Engine::Physics {

class Collider;

// One hit of a physics query. A miss leaves `collider` null; callers test it. A cast that starts
// inside a collider reports it at distance 0 with a zero point and the normal against the cast.
struct RaycastHit {
    std::shared_ptr<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

} // namespace Engine::Physics
