#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine::Physics {

class WorldCollider;

// What a character move touched, as reported for each contact while moving.
struct CharacterContact {
    WorldCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
    float moveLength = 0.0f;
};

// Sides of the capsule that the last move touched.
enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

// How a capsule moves: the steepest walkable slope in degrees, the highest step it climbs, and the gap
// it keeps from what it touches.
struct CharacterMotion {
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
};

} // namespace Engine::Physics
