#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"

namespace Engine::Physics {

class CharacterController;
class Collider;

// A contact of a character controller while it moved.
struct ControllerColliderHit {
    std::shared_ptr<CharacterController> controller;
    std::shared_ptr<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
    float moveLength = 0.0f;
};

} // namespace Engine::Physics
