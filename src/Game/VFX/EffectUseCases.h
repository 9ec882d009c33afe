#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Weapon/EffectInfo.h"

namespace Game::Gameplay {

// Spawns pooled particle effects. The pool's own rules (the template's data) return them.
class EffectUseCases {
public:
    // BulletDirection looks along the bullet, FromSurface along the hit normal, anything else is
    // no rotation.
    static Engine::Quaternion GetEffectRotation(const EffectInfo& effectInfo, Engine::Vector3 hitNormal,
                                                Engine::Vector3 bulletDirection);
    // Plays the effect's particle system there and, when it has clips, one of them at random.
    static void ShowEffect(const EffectInfo& effectInfo, Engine::Vector3 position, Engine::Quaternion rotation);
    static void ShowEffect(const EffectInfo& effectInfo, Engine::Vector3 position);
    // Plays a particle system template there, unrotated and silent.
    static void ShowVfx(const std::shared_ptr<Engine::ObjectTemplate>& particleSystem, Engine::Vector3 position);
};

} // namespace Game::Gameplay
