#pragma once

#include <memory>

#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// A volley: one ray shot per projectile of the weapon's projectile-count stat.
class ShootGunUseCases {
public:
    ShootGunUseCases() = delete;

    // Rays = the stat rounded down (one, with an error logged, when the weapon has no such stat);
    // all share the owner's target, each draws its own spread.
    static void Shoot(Corvel::Entities::IEntity& weapon, const std::shared_ptr<Corvel::Entities::SceneEntity>& bulletTemplate);
    // Full damage up to half the range, falling linearly to 0 at full range.
    static float GetProjectileDamage(float hitDistance, float maxDistance, float maxDamage);
};

} // namespace Game::Gameplay
