#pragma once

#include <limits>

#include "Engine/Math/Vector3.h"

namespace Engine::Nav {

// The result of a navigation query. A miss leaves the position and distance infinite.
struct NavMeshHit {
    Vector3 position{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::infinity()};
    Vector3 normal;
    float distance = std::numeric_limits<float>::infinity();
    int mask = 0; // 1 << area of the polygon found
    bool hit = false;
};

} // namespace Engine::Nav
