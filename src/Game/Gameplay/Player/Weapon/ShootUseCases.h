#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"
#include "Game/Gameplay/Player/Weapon/EffectInfo.h"
#include "Game/Gameplay/Player/Weapon/ProjectileHitType.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// The hero's hit-scan shot: one ray from the aim point with a random spread, the visual bullet
// from the muzzle, damage falling off over the second half of the range, the shot record for the
// target and the hit effect when the bullet arrives.
class ShootUseCases {
public:
    ShootUseCases() = delete;

    using IEntity = Corvel::Entities::IEntity;
    using SceneEntityPtr = std::shared_ptr<Corvel::Entities::SceneEntity>;

    struct Ray {
        Engine::Vector3 origin;
        Engine::Vector3 direction;
    };

    static constexpr float MAX_SPREAD_ANGLE = 25.0f;
    static constexpr float SHOOT_POSITION_OFFSET_MULTIPLIER = 0.12f;
    static constexpr float GOD_MODE_DAMAGE = 10000.0f;
    // Closer hits show no hit effect: the bullet is back in the pool at once.
    static constexpr float MIN_EFFECT_DISTANCE = 1.0f;

    static void RaycastShoot(IEntity& weapon, const SceneEntityPtr& bulletTemplate, bool hasTarget,
                             Engine::Vector3 targetPosition);
    // From the aim point pulled back 0.12 along the aim, toward the target (or along the aim), turned
    // by up to (1 - accuracy / 100) x 25 degrees about the depth and vertical axes.
    static Ray GetShootRay(IEntity& gun, bool hasTarget, Engine::Vector3 targetPosition);
    // The right axis, flipped when the object is mirrored (negative x scale).
    static Engine::Vector3 GetShootDirection(const Engine::Transform& transform);
    static Engine::Vector3 GetShootPosition(IEntity& gun);
    static Engine::Vector3 GetShootPosition(const Engine::Transform& transform, Engine::Vector3 localMuzzlePosition);
    static bool CanAngleShoot(Engine::Vector3 shootDirection, Engine::Vector3 aimDirection) {
        return Engine::Vector3::Dot(shootDirection, aimDirection) > 0.0f;
    }
    // A pooled bullet at origin whose right axis points along direction.
    static SceneEntityPtr SpawnProjectile(const SceneEntityPtr& bulletTemplate, Engine::Vector3 origin,
                                          Engine::Vector3 direction);
    // The hit effect shows when the bullet reaches the hit point.
    static void SetupProjectileDeathVfx(const SceneEntityPtr& bullet, const Engine::Physics::RaycastHit& hit);
    static void SpawnBloodDecal(IEntity& target, Engine::Vector3 position, Engine::Vector3 direction);
    static ProjectileHitType GetHitType(const Engine::GameObject& surface);
    static ProjectileHitType GetHitType(int layer);
    // The effect of the scene's projectile effect configuration, or null without one.
    static std::shared_ptr<EffectInfo> GetDeathEffect(ProjectileHitType type);
    // Uniform in [-angle / 2, angle / 2].
    static float GetRandomProjectileAngle(float shootAngle);
    static constexpr int DecreaseBulletCount(int bulletCount, int count) { return bulletCount - count; }
    static constexpr bool CanReload(int bulletCount, int maxBulletCount) { return bulletCount < maxBulletCount; }
};

} // namespace Game::Gameplay
