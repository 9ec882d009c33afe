#pragma once

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Core {

// Lobs a pooled physics projectile on a ballistic arc from an entity's shoot point to a target;
// the projectile takes the shooter's projectile damage, period damage and life time.
class PhysicsShootUseCases {
public:
    PhysicsShootUseCases() = delete;

    // Where the arc would need more than this (a target on the launch line), it is capped.
    static constexpr float MAX_BALLISTIC_SPEED = 100.0f;

    static void Shoot(Corvel::Entities::IEntity& entity, Engine::Vector3 targetPosition);
    // The speed at which a body launched launchAngle degrees above the horizontal passes the target
    // under the physics gravity; 0 (logged) for an angle of 0 or less.
    static float GetBallisticSpeed(Engine::Vector3 startPosition, Engine::Vector3 targetPosition, float launchAngle);

    static void CopyPuddlePeriodDamage(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& projectile);
    static void SetupDamage(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& projectile);
    static void SetupLifeTime(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& projectile);
};

} // namespace Game::Core
