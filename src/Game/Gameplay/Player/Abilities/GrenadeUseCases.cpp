#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"

#include "Engine/Math/Quaternion.h"

namespace Game::Gameplay {

using Engine::Quaternion;
using Engine::Vector3;

Vector3 GrenadeUseCases::GetLaunchDirection(Vector3 lossyScale, float launchAngle) {
    const bool right = lossyScale.x > 0.0f;
    const Vector3 facing = right ? Vector3::Right() : Vector3::Left();
    return Quaternion::Euler(0.0f, 0.0f, right ? launchAngle : -launchAngle) * facing;
}

Vector3 GrenadeUseCases::GetTargetLaunchDirection(Vector3 direction, float launchAngle) {
    return Quaternion::LookRotation(direction) * Quaternion::Euler(-launchAngle, 0.0f, 0.0f) * Vector3::Forward();
}

} // namespace Game::Gameplay
