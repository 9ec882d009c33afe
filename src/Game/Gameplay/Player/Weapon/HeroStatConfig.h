/*
 * Holds ten tunable floats with built-in defaults and exposes them to the type system by name. It
 * has no logic of its own: a shared instance is what HeroStatConfigApplier stores and what the
 * hero's stat event carries.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// A hero's base movement and combat numbers (a configuration asset).
class HeroStatConfig : public virtual Engine::Object {
public:
    float MaxSpeed = 1.4f;
    float RunSpeed = 2.0f;
    float StartRunLerpSpeed = 8.0f;
    float StopRunLerpSpeed = 2.0f;
    float JumpForce = 1.0f;
    float KickActionTime = 0.8f;
    float KickReloadTime = 3.0f;
    float GunAimRate = 0.02f;
    float DeathCamDelay = 1.5f;
    float DeathGunForce = 3.6f;

    static void Register(Engine::TypeBuilder<HeroStatConfig> type) {
        // The registered strings are separate from the members they point to, so renaming a member
        // leaves its registered name, and data keyed by that name, as it was.
        type.Field("MaxSpeed", &HeroStatConfig::MaxSpeed)
            .Field("RunSpeed", &HeroStatConfig::RunSpeed)
            .Field("StartRunLerpSpeed", &HeroStatConfig::StartRunLerpSpeed)
            .Field("StopRunLerpSpeed", &HeroStatConfig::StopRunLerpSpeed)
            .Field("JumpForce", &HeroStatConfig::JumpForce)
            .Field("KickActionTime", &HeroStatConfig::KickActionTime)
            .Field("KickReloadTime", &HeroStatConfig::KickReloadTime)
            .Field("GunAimRate", &HeroStatConfig::GunAimRate)
            .Field("DeathCamDelay", &HeroStatConfig::DeathCamDelay)
            .Field("DeathGunForce", &HeroStatConfig::DeathGunForce);
    }
};

} // namespace Game::Gameplay
