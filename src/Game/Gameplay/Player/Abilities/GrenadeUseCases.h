#pragma once

#include "Engine/Math/Vector3.h"

namespace Game::Gameplay {

// Throws and their directions.
class GrenadeUseCases {
public:
    GrenadeUseCases() = delete;

    // The facing (right for a positive x scale, else left) turned up by launchAngle degrees about z,
    // so the throw always rises.
    static Engine::Vector3 GetLaunchDirection(Engine::Vector3 lossyScale, float launchAngle);
    // The direction tilted up by launchAngle degrees about its own horizontal axis.
    static Engine::Vector3 GetTargetLaunchDirection(Engine::Vector3 direction, float launchAngle);
};

} // namespace Game::Gameplay
