/*
 * Spawns a projectile copy from the pool, gives it a launch velocity and writes the shooter's
 * numbers into it. Shoot uses one angle for both the launch direction and GetBallisticSpeed, since
 * a speed solved for another angle would miss the target. The three copy methods all go through
 * CopyValue and differ only in the keys they read and write.
 */
#include "Game/Gameplay/Player/Weapon/PhysicsShootUseCases.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Pool/Pool.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Core {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::PhysicsAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Vector3;

namespace {
// Pi / 180, so 45 degrees becomes about 0.785 radians.
constexpr float DEG_TO_RAD = 0.017453292f;

// A pooled projectile keeps its value object and only takes the new number.
void CopyValue(const Corvel::Entities::IEntity& from, int fromKey, Corvel::Entities::IEntity& to, int toKey) {
    const auto source = from.GetValue<Corvel::Elements::IReactiveVariable<float>>(fromKey);
    // A shooter without the value leaves the projectile's own value as it is.
    if (!source) return;
    // Writing into the existing object lets whoever already holds a pointer to it see the new
    // number.
    if (const auto existing = to.GetValue<Corvel::Elements::IReactiveVariable<float>>(toKey)) {
        existing->SetValue(source->Value());
        return;
    }
    to.AddValue(toKey, std::make_shared<Corvel::Elements::ReactiveFloat>(source->Value()));
}
} // namespace

float PhysicsShootUseCases::GetBallisticSpeed(Vector3 startPosition, Vector3 targetPosition, float launchAngle) {
    if (launchAngle <= 0.0f) {
        Game::P::Log("Launch angeles must be more zero");
        return 0.0f;
    }
    const float gravity = Engine::Physics::Gravity().y;
    const float dx = targetPosition.x - startPosition.x;
    const float dz = targetPosition.z - startPosition.z;
    // Horizontal distance only; the height difference enters the formula separately.
    const float distance = std::sqrt(dx * dx + dz * dz);
    const float height = targetPosition.y - startPosition.y;
    const float angle = launchAngle * DEG_TO_RAD;
    const float cosine = std::cos(angle);
    // Solves the trajectory equation for speed. With gravity -9.81, distance 10, height 0 and 45
    // degrees it is -981 / (2 * 0.5 * -10) = 98.1, whose root is about 9.9. A target exactly at
    // the start gives 0 / 0, which is not finite and so takes the cap below.
    const float speed =
        std::sqrt(std::fabs(gravity * distance * distance / (2.0f * cosine * cosine * (height - distance * std::tan(angle)))));
    // On the launch line the arc would need an endless speed.
    if (!std::isfinite(speed) || speed > MAX_BALLISTIC_SPEED) return MAX_BALLISTIC_SPEED;
    return speed;
}

void PhysicsShootUseCases::Shoot(Corvel::Entities::IEntity& entity, Vector3 targetPosition) {
    const auto prefab = WeaponAPI::GetProjectilePrefab(entity);
    const auto sceneTemplate = prefab ? Corvel::Entities::SceneEntity::Cast(prefab->Value()) : nullptr;
    const auto shootPoint = WeaponAPI::GetShootPoint(entity);
    const auto shootAngle = WeaponAPI::GetShootAngle(entity);
    // Checked before spawning, so a failed shot takes nothing from the pool.
    if (!Engine::IsAlive(sceneTemplate) || !shootPoint) return;
    const Vector3 start = shootPoint->Position();
    // Without a shoot angle this is 0, GetBallisticSpeed then logs and returns 0, and the
    // projectile starts with no velocity.
    const float angle = shootAngle ? shootAngle->Value() : 0.0f;
    const Vector3 direction = (targetPosition - start).Normalized();
    const Vector3 launch = Gameplay::GrenadeUseCases::GetTargetLaunchDirection(direction, angle);
    const float speed = GetBallisticSpeed(start, targetPosition, angle);

    const auto object = Engine::Pool::SpawnCopy(sceneTemplate->GameObject(), start, Engine::Quaternion::Identity());
    const auto projectileScene = object ? object->GetComponent<Corvel::Entities::SceneEntity>() : nullptr;
    if (!projectileScene) return;
    auto& projectile = *projectileScene;
    if (const auto body = PhysicsAPI::GetRigidbody(projectile)) {
        // A kinematic body is not driven by velocity or gravity, so the flag is cleared before the
        // velocity is set.
        body->SetIsKinematic(false);
        body->SetVelocity(launch * speed);
    }
    CopyPuddlePeriodDamage(entity, projectile);
    SetupDamage(entity, projectile);
    SetupLifeTime(entity, projectile);
}

void PhysicsShootUseCases::CopyPuddlePeriodDamage(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& projectile) {
    CopyValue(entity, WeaponAPI::PeriodDamage, projectile, WeaponAPI::PeriodDamage);
}

void PhysicsShootUseCases::SetupDamage(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& projectile) {
    // The key changes here: the shooter's ProjectileDamage becomes the projectile's own Damage.
    // The other two copies keep the same key on both sides.
    CopyValue(entity, WeaponAPI::ProjectileDamage, projectile, CoreAPI::Damage);
}

void PhysicsShootUseCases::SetupLifeTime(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& projectile) {
    CopyValue(entity, LifeAPI::LifeTime, projectile, LifeAPI::LifeTime);
}

} // namespace Game::Core
