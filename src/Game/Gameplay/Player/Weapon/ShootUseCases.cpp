/*
 * Resolves a hit-scan shot at once and lets a pooled bullet play it out for the eye. A volley
 * reads the owner's target once and sends each ray through RaycastShoot, which builds the spread
 * ray, spawns the bullet at the muzzle, casts against the owner's attack mask and, on a hit
 * entity, passes a damage record on and tries to leave a blood decal. The bullet is optional
 * throughout: without one the ray still deals damage. Weapon values are looked up per shot from
 * the entity, with a fallback when one is absent.
 */
#include "Game/Gameplay/Player/Weapon/ShootUseCases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Pool/Pool.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/Weapon/BloodDecalSpawner.h"
#include "Game/Gameplay/Player/Weapon/HitTags.h"
#include "Game/Gameplay/Player/Weapon/LayerMaskUseCases.h"
#include "Game/Gameplay/Player/Weapon/ProjectileVfxConfig.h"
#include "Game/Gameplay/Player/Weapon/ShootGunUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Game/Utils/P.h"
#include "Game/VFX/EffectUseCases.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Plugins/Corvel/Context/Extensions/ResolveCases.h"

namespace Game::Gameplay {

using Corvel::Contexts::ResolveCases;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Quaternion;
using Engine::Vector3;

ShootUseCases::Ray ShootUseCases::GetShootRay(IEntity& gun, bool hasTarget, Vector3 targetPosition) {
    const auto aim = WeaponAPI::GetGunAimTransform(gun);
    if (!aim) return {};
    const Vector3 p = aim->Position();
    const Vector3 d = hasTarget ? targetPosition - p : GetShootDirection(*aim);
    const Vector3 n = d.Normalized();
    // A gun without an accuracy yet shoots straight.
    const auto accuracy = WeaponAPI::GetShootAngle(gun);
    const float a = accuracy ? accuracy->Value() : 100.0f;
    const float r = Engine::Random::Value();
    // Normalizing moves the point from inside the circle onto its edge, so it gives only a
    // direction and the size of the turn comes from r alone.
    const Engine::Vector2 c = Engine::Random::InsideUnitCircle().Normalized();
    // Accuracy 60 with r = 0.5 gives 0.5 x 0.4 x 25 = 5 degrees; c = (0.6, 0.8) then splits it
    // into 3 degrees about y and 4 about z. Accuracy 100 gives 0.
    const float spread = r * (1.0f - a / 100.0f) * MAX_SPREAD_ANGLE;
    const Quaternion rotation = Quaternion::Euler(0.0f, c.x * spread, c.y * spread);
    // The origin moves back along the aim before the spread, so the rays of a volley start at one
    // point and differ only in direction.
    return {p - n * SHOOT_POSITION_OFFSET_MULTIPLIER, (rotation * d).Normalized()};
}

Vector3 ShootUseCases::GetShootDirection(const Engine::Transform& transform) {
    // The length is the x scale and not 1, so a caller that needs a unit vector normalizes it, as
    // GetShootRay does.
    return transform.Right() * transform.LossyScale().x;
}

Vector3 ShootUseCases::GetShootPosition(IEntity& gun) {
    const auto root = CoreAPI::GetTransform(gun);
    const auto muzzle = WeaponAPI::GetMuzzlePosition(gun);
    if (!root) return Vector3::Zero();
    // Without a muzzle value the local point is zero, which puts the shot at the root's own
    // position.
    return GetShootPosition(*root, muzzle ? muzzle->Value() : Vector3::Zero());
}

Vector3 ShootUseCases::GetShootPosition(const Engine::Transform& transform, Vector3 localMuzzlePosition) {
    return transform.TransformPoint(localMuzzlePosition);
}

ShootUseCases::SceneEntityPtr ShootUseCases::SpawnProjectile(const SceneEntityPtr& bulletTemplate, Vector3 origin,
                                                             Vector3 direction) {
    if (!Engine::IsAlive(bulletTemplate)) return nullptr;
    const auto object = Engine::Pool::SpawnCopy(bulletTemplate->GameObject(), origin, Quaternion::Identity());
    const auto bullet = object ? object->GetComponent<Corvel::Entities::SceneEntity>() : nullptr;
    if (!bullet) return nullptr;
    // The rotation is set after the spawn, when the copy is known to be a valid bullet. The move
    // direction is written too, because a reused copy may still hold the one from its last flight.
    object->Transform()->SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
    if (const auto move = CoreAPI::GetMoveDirection(*bullet)) move->SetValue(direction);
    return bullet;
}

void ShootUseCases::RaycastShoot(IEntity& weapon, const SceneEntityPtr& bulletTemplate, bool hasTarget,
                                 Vector3 targetPosition) {
    const Ray ray = GetShootRay(weapon, hasTarget, targetPosition);
    const auto distance = WeaponAPI::GetShootDistance(weapon);
    const float range = distance ? distance->Value() : 0.0f;

    // The bullet starts at the muzzle but takes the direction of the ray, spread included, so what
    // the player sees follows what is being cast.
    const auto bullet = SpawnProjectile(bulletTemplate, GetShootPosition(weapon), ray.direction);
    const auto bulletDistance = bullet ? WeaponAPI::GetShootDistance(*bullet) : nullptr;
    // Full range is the value for a miss; a hit below shortens it to the hit distance. It has to
    // be set before the early returns.
    if (bulletDistance) bulletDistance->SetValue(range);

    const auto owner = CoreAPI::GetEntityParent(weapon);
    const auto attackMask = owner ? WeaponAPI::GetAttackMask(*owner) : nullptr;
    // A weapon without an owner, or an owner without an attack mask, still shows its bullet but
    // can hit nothing.
    if (!attackMask) return;
    Engine::Physics::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit, range, attackMask->Value(),
                                  Engine::Physics::QueryTriggerInteraction::Collide))
        return;

    if (bulletDistance) bulletDistance->SetValue(hit.distance);
    if (bullet) {
        // Only the bullet and its effect are skipped for a close hit; the damage below still
        // applies. The bullet must not be used after this line, as it is back in the pool.
        if (hit.distance < MIN_EFFECT_DISTANCE) Engine::Pool::Despawn(bullet);
        else SetupProjectileDeathVfx(bullet, hit);
    }

    const auto object = hit.collider ? hit.collider->GameObject() : nullptr;
    // The entity is looked for on the collider's own object. A wall without one has had its hit
    // effect by now and takes no damage.
    const auto target = object ? object->GetComponent<IEntity>() : nullptr;
    if (!target) return;

    const auto damageStat = CoreAPI::GetDamageStat(weapon);
    float damage = damageStat ? damageStat->Value() : 0.0f;
    // Replaces the damage before the falloff, so distance still counts: a hit at three quarters of
    // the range deals 5000.
    if (Game::Core::GameConstants::s_IsGodMode) damage = GOD_MODE_DAMAGE;
    damage = ShootGunUseCases::GetProjectileDamage(hit.distance, range, damage);

    auto damageData = std::make_shared<DamageData>(damage, DamageSource::Player, DamageType::Default);
    TakeDamageUseCases::TryTakeDamage(std::make_shared<ShootInfo>(std::move(damageData), target, hit, ray.direction));
    SpawnBloodDecal(*target, hit.point, ray.direction);
}

void ShootUseCases::SetupProjectileDeathVfx(const SceneEntityPtr& bullet, const Engine::Physics::RaycastHit& hit) {
    if (!bullet || !hit.collider) return;
    const auto surface = hit.collider->GameObject();
    const auto effect = surface ? GetDeathEffect(GetHitType(*surface)) : nullptr;
    if (!effect) return;
    const auto direction = CoreAPI::GetMoveDirection(*bullet);
    const Quaternion rotation =
        EffectUseCases::GetEffectRotation(*effect, hit.normal, direction ? direction->Value() : Vector3::Zero());
    const auto speed = CoreAPI::GetMoveSpeed(*bullet);
    const Vector3 point = hit.point;
    // Captures copies, because the hit reference may be gone when the timer fires; the shared
    // pointer keeps the effect alive until then.
    auto show = [effect, point, rotation] { EffectUseCases::ShowEffect(*effect, point, rotation); };
    // A bullet that does not move would never arrive: its effect shows at once.
    if (!speed || speed->Value() <= 0.0f) {
        show();
        return;
    }
    // A hit 12 away with speed 40 shows its effect after 0.3 seconds. The check above also keeps
    // this division from dividing by zero.
    Modules::Extensions::TweenUseCases::Timer(hit.distance / speed->Value())
        .SetLink(bullet->GameObject())
        .OnComplete(Engine::Action<>(std::move(show)));
}

void ShootUseCases::SpawnBloodDecal(IEntity& target, Vector3 position, Vector3 direction) {
    const auto timer = VisualAPI::GetBloodSpawnTimer(target);
    // An entity without this timer gets no blood decals at all.
    if (!timer) return;
    const auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    std::shared_ptr<BloodDecalSpawner> spawner;
    if (!ResolveCases::TryResolveValue<BloodDecalSpawner>(*context, Corvel::Contexts::GameContextAPI::BloodDecalSpawner, spawner) ||
        !spawner || !timer->IsCompleted())
        return;
    spawner->SpawnBloodDecal(position, direction);
    // Restarted only after a decal was really spawned, which makes the timer a cooldown per
    // target: further rays of a volley leave no decal while it runs.
    timer->ResetAndStart();
}

ProjectileHitType ShootUseCases::GetHitType(const Engine::GameObject& surface) {
    static constexpr std::array<std::pair<std::string_view, ProjectileHitType>, 8> TAGS{{
        {HitTags::STONE, ProjectileHitType::Stone},
        {HitTags::BLOOD, ProjectileHitType::Blood},
        {HitTags::DIRT, ProjectileHitType::Dirt},
        {HitTags::WOOD, ProjectileHitType::Wood},
        {HitTags::GLASS, ProjectileHitType::Glass},
        {HitTags::METAL, ProjectileHitType::Metal},
        {HitTags::WATER, ProjectileHitType::Water},
        {HitTags::TEST, ProjectileHitType::Test},
    }};
    for (const auto& [tag, type] : TAGS)
        if (surface.CompareTag(tag)) return type;
    // An untagged surface, or one with a tag outside the table, counts as stone. A new hit type
    // needs its own row above to be found by tag.
    return ProjectileHitType::Stone;
}

// A layer tells less than a tag: the result is blood for an enemy layer and stone for the rest.
ProjectileHitType ShootUseCases::GetHitType(int layer) {
    return LayerMaskUseCases::IsLayerInsideMask(layer, LayerMaskUseCases::EnemyMask()) ? ProjectileHitType::Blood
                                                                                        : ProjectileHitType::Stone;
}

std::shared_ptr<EffectInfo> ShootUseCases::GetDeathEffect(ProjectileHitType type) {
    const auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    std::shared_ptr<GameConfigService> configs;
    ResolveCases::TryResolveValue<GameConfigService>(*context, Corvel::Contexts::GameContextAPI::GameConfigService, configs);
    // The pointer is checked instead of the resolve result, so a failed lookup and an empty
    // configuration both end as "no effect".
    if (!configs || !configs->ProjectileVfxConfig) return nullptr;
    return configs->ProjectileVfxConfig->GetEffectByType(type);
}

float ShootUseCases::GetRandomProjectileAngle(float shootAngle) {
    return Engine::Random::Range(0.0f, shootAngle) - shootAngle / 2.0f;
}

void ShootGunUseCases::Shoot(Corvel::Entities::IEntity& weapon, const std::shared_ptr<Corvel::Entities::SceneEntity>& bulletTemplate) {
    int rays = 1;
    if (const auto count = WeaponAPI::GetShootProjectileCountStat(weapon)) {
        // A stat below 1 fires nothing: 0.9 rounds down to 0 and the loop does not run. 3.7 fires
        // 3 rays.
        rays = static_cast<int>(std::floor(count->Value()));
    } else {
        P::LogError("Cant get ProjectileCountStat from weapon");
    }
    bool hasTarget = false;
    Vector3 target;
    if (const auto owner = CoreAPI::GetEntityParent(weapon)) {
        if (const auto position = CoreAPI::GetTargetPosition(*owner)) target = position->Value();
        if (const auto has = WeaponAPI::GetHasAimTarget(*owner)) hasTarget = has->Value();
    }
    for (int i = 0; i < rays; ++i) ShootUseCases::RaycastShoot(weapon, bulletTemplate, hasTarget, target);
}

// With range 10 and damage 40, a hit at 4 deals 40. A hit at 7.5 is halfway through the second
// half, so t = 2.5 / 5 = 0.5 and it deals 20; at 10 it deals 0.
float ShootGunUseCases::GetProjectileDamage(float hitDistance, float maxDistance, float maxDamage) {
    const float half = maxDistance * 0.5f;
    if (hitDistance <= half) return maxDamage;
    const float span = maxDistance - half;
    // A range of 0 makes the span 0; t then stays 0, which avoids the division and leaves the
    // damage whole.
    const float t = span > 0.0f ? std::clamp((hitDistance - half) / span, 0.0f, 1.0f) : 0.0f;
    return maxDamage + (0.0f - maxDamage) * t;
}

} // namespace Game::Gameplay
