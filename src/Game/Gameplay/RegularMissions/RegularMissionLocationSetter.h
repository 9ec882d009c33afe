#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The planned chain of location modules of a generated regular mission.
class RegularMissionLocationSetter : public virtual Engine::Object {
public:
    // The lowest height of the planned chain.
    float BottomOfLocation = 0.0f;
};

} // namespace Game::Gameplay
