#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Physics/WorldObject.h"

namespace Engine::Physics {

enum class ContactPhase { Enter, Stay, Exit };

// A change between two world objects found by a step; `a` has the lower id. For collisions, point and
// normal are those of the deepest contact, the normal pointing from b to a.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ObjectRef a;
    ObjectRef b;
    Vector3 point;
    Vector3 normal;
};

} // namespace Engine::Physics
