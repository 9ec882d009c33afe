#pragma once

#include "Engine/Math/Vector3.h"

namespace Game::Gameplay {

// An attach point a part model provides: its number and its offset from the part's own position.
struct GunPartDependentPoint {
    int PointType = 0;
    Engine::Vector3 Position;
};

} // namespace Game::Gameplay
