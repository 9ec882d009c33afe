#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine::Physics {

class WorldCollider;

// One hit of a world query. A cast that starts overlapping a collider reports it at distance 0 with a
// zero point and the normal opposite to the cast direction.
struct WorldHit {
    WorldCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

} // namespace Engine::Physics
