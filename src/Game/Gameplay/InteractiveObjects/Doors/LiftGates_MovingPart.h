#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"

// One part of lift gates with its closed and open pose (positions, or Euler angles in degrees for
// a turning part) and the ends of the running movement.
struct LiftGates_MovingPart {
    std::weak_ptr<Engine::Transform> MovingPart;
    Engine::Vector3 CurrentPosition{};
    Engine::Vector3 TargetPosition{};
    Engine::Vector3 ClosedPosition{};
    Engine::Vector3 OpenPosition{};

    static void Register(Engine::TypeBuilder<LiftGates_MovingPart> type);
};
