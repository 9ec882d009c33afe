#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"

namespace Engine::Physics {

class Collider;
class Rigidbody;

// What a collider's OnCollisionEnter reports: the other side, and the deepest contact with its
// normal pointing toward the receiver.
struct Collision {
    std::shared_ptr<Collider> collider;
    std::shared_ptr<Rigidbody> rigidbody; // the other side's body; null for a static collider
    Vector3 point;
    Vector3 normal;
};

} // namespace Engine::Physics
