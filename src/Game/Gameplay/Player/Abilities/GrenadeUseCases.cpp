/*
 * Launches grenades, hands them the thrower's stats and deals explosion damage. Every explosion
 * begins with a sphere query into one shared buffer, whose results are copied out before any game
 * rule runs. The body explosions group the colliders by entity, tell the entity about the
 * explosion and split the damage among the body parts that were hit, while TakeDamageExplosion
 * deals one undivided hit per entity. The percentage form differs from the plain one only in how
 * it works out the damage.
 */
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"

#include <algorithm>
#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Abilities/ExplosionInfo.h"
#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/RevertedBodyParts.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Game/Gameplay/Resists/PercentageDamageByTypeConfig.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::BodyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Engine::Quaternion;
using Engine::Vector3;
using FloatVariable = Corvel::Elements::IReactiveVariable<float>;

namespace {

// The explosions' collider buffer, emptied before the query answers so an explosion set off by
// another one's damage finds it free.
std::array<GrenadeUseCases::ColliderPtr, GrenadeUseCases::EXPLOSION_COLLIDERS_COUNT>& ExplosionBuffer() {
    // One buffer for the whole program, created on first use. Queries therefore must not run on
    // several threads at once.
    static std::array<GrenadeUseCases::ColliderPtr, GrenadeUseCases::EXPLOSION_COLLIDERS_COUNT> buffer;
    return buffer;
}

template <class F>
void ForEachOverlap(Vector3 position, float radius, int mask, F&& visit) {
    auto& buffer = ExplosionBuffer();
    const int count = Engine::Physics::OverlapSphere(position, radius, buffer, mask);
    // Copied out first: the visits run game rules that may explode again.
    std::array<GrenadeUseCases::ColliderPtr, GrenadeUseCases::EXPLOSION_COLLIDERS_COUNT> found;
    // Moving leaves the buffer's slots null, so it does not keep colliders alive between
    // explosions. Only the first count slots were filled by the query.
    for (int i = 0; i < count; ++i) found[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i)]);
    for (int i = 0; i < count; ++i) visit(found[static_cast<std::size_t>(i)]);
}

// Sets the other entity's value of the key to the entity's, when the entity has one.
bool CopyFloat(const IEntity& entity, IEntity& otherEntity, int key) {
    // A missing source value leaves the other entity untouched and gives false. When the source
    // has one, the other entity is required to have the key as well.
    const auto value = entity.GetValue<FloatVariable>(key);
    if (!value) return false;
    RequiredValue<FloatVariable>(otherEntity, key)->SetValue(value->Value());
    return true;
}

} // namespace

std::shared_ptr<SceneEntity> GrenadeUseCases::Throw(IEntity& entity) {
    const auto prefab = SceneEntity::Cast(AbilitiyAPI::GetGrenadePrefab(entity));
    // Covers both a missing prefab and one whose object has been destroyed; the caller gets null
    // and sets up no stats.
    if (!Engine::IsAlive(prefab)) return nullptr;
    const auto launchPoint = RequiredValue<Engine::Transform>(entity, AbilitiyAPI::GrenadeLaunchPoint);
    const auto object = Engine::Pool::SpawnCopy(prefab->GameObject(), launchPoint->Position(), Quaternion::Identity());
    const auto grenade = object ? object->GetComponent<SceneEntity>() : nullptr;
    if (!grenade) return nullptr;

    // The copy comes from a pool, so its trail may still hold points from an earlier flight and
    // would draw a streak from there to the launch point.
    if (const auto trail = Corvel::Objects::VisualAPI::GetTrailRenderer(*grenade)) trail->Clear();

    // Only the sign of x is used below, as the side the hero faces; zero counts as left.
    const Vector3 scale = RequiredValue<Engine::Transform>(entity, CoreAPI::VisualTransform)->LossyScale();
    const float force = RequiredValue<Corvel::Elements::IConst<float>>(entity, AbilitiyAPI::GrenadeLaunchForce)->Value();
    const float angle = RequiredValue<Corvel::Elements::IConst<float>>(entity, AbilitiyAPI::GrenadeLaunchAngle)->Value();
    const Vector3 direction = GetLaunchDirection(scale, angle);

    const auto body = RequiredValue<Engine::Physics::Rigidbody>(*grenade, Corvel::Objects::PhysicsAPI::Rigidbody);
    // A reused body may still be moving. Without the reset the old speed would add to the new
    // push; the spin is cleared below for the same reason.
    body->SetVelocity(Vector3::Zero());
    body->AddForce(direction * force);
    // The axis flips with the facing, so throws to the left and to the right spin as mirror
    // images. The torque grows with the launch force.
    const Vector3 spinAxis = scale.x > 0.0f ? Vector3(0.0f, 0.0f, -1.0f) : Vector3(0.0f, 0.0f, 1.0f);
    body->SetAngularVelocity(Vector3::Zero());
    body->AddTorque(spinAxis * force);
    return grenade;
}

// The angle changes sign with the side so that both throws rise. At 30 degrees, right gives about
// (0.87, 0.5) and left, turning (-1, 0) by -30, gives about (-0.87, 0.5).
Vector3 GrenadeUseCases::GetLaunchDirection(Vector3 lossyScale, float launchAngle) {
    const bool right = lossyScale.x > 0.0f;
    const Vector3 facing = right ? Vector3::Right() : Vector3::Left();
    return Quaternion::Euler(0.0f, 0.0f, right ? launchAngle : -launchAngle) * facing;
}

Vector3 GrenadeUseCases::GetTargetLaunchDirection(Vector3 direction, float launchAngle) {
    // Read from right to left: forward is first pitched up by the angle, then turned towards the
    // direction. At 30 degrees, with the direction straight forward, the result is about (0, 0.5,
    // 0.87).
    return Quaternion::LookRotation(direction) * Quaternion::Euler(-launchAngle, 0.0f, 0.0f) * Vector3::Forward();
}

// The keys differ on the two sides, so CopyFloat does not fit: the thrower's grenade damage
// becomes the grenade's Damage, its ability radius the ExplosionRadius. A stat the thrower lacks
// leaves the grenade's own value as it was.
void GrenadeUseCases::TrySetupStats(const IEntity& entity, IEntity& grenade) {
    if (const auto damage = AbilitiyAPI::GetGrenadeDamage(entity))
        RequiredValue<FloatVariable>(grenade, CoreAPI::Damage)->SetValue(damage->Value());
    if (const auto radius = AbilitiyAPI::GetAbilityRadius(entity))
        RequiredValue<FloatVariable>(grenade, AbilitiyAPI::ExplosionRadius)->SetValue(radius->Value());
}

void GrenadeUseCases::TrySetupStatsMolotov(const IEntity& entity, IEntity& otherEntity) {
    CopyFloat(entity, otherEntity, AbilitiyAPI::MolotovDamage);
    // The life timer is touched only if the thrower has a duration, which is also why the value
    // can be read again below without a null check. The new length is set before the restart so
    // that this run already uses it.
    if (CopyFloat(entity, otherEntity, AbilitiyAPI::MolotovDuration)) {
        if (const auto lifeTimer = LifeAPI::GetLifeTimer(otherEntity)) {
            lifeTimer->SetDuration(AbilitiyAPI::GetMolotovDuration(entity)->Value());
            lifeTimer->ResetAndStart();
        }
    }
    CopyFloat(entity, otherEntity, AbilitiyAPI::BurnDamage);
    CopyFloat(entity, otherEntity, AbilitiyAPI::BurnDuration);
}

// Gives each entity once, in the order of its first collider, with all its colliders found.
// Colliders 1 and 2 of A and 3 of B give A with {1, 2} and B with {3}.
GrenadeUseCases::EntityColliders GrenadeUseCases::GetEntitiesInRadius(Vector3 position, float radius, Engine::LayerMask layerMask) {
    EntityColliders entities;
    ForEachOverlap(position, radius, layerMask, [&](const ColliderPtr& collider) {
        EntityPtr entity = PhysicsUseCases::GetEntity(*collider);
        if (!entity) return;
        const auto listed = std::find_if(entities.begin(), entities.end(), [&](const auto& entry) { return entry.first == entity; });
        if (listed != entities.end()) {
            listed->second.push_back(collider);
            return;
        }
        // Entities without a type are logged and left out. TakePercentageDamageBodyExplosion
        // depends on this, as it reads the type without a check.
        if (!CoreAPI::GetEntityType(*entity)) {
            P::LogError(entity->Name() + " don't have EntityType!!!");
            return;
        }
        entities.emplace_back(std::move(entity), std::vector<ColliderPtr>{collider});
    });
    return entities;
}

namespace {

void ExplodeOn(IEntity& entity, const std::vector<GrenadeUseCases::ColliderPtr>& colliders, Vector3 position, float damage) {
    // The entity's explosion action gets the full damage, before the damage itself is dealt to the
    // body.
    if (const auto takeExplosion = LifeAPI::GetTakeExplosionAction(entity)) takeExplosion->Invoke(ExplosionInfo(position, damage));
    GrenadeUseCases::TakeDamageToBody(entity, colliders, DamageData(damage, DamageSource::None, DamageType::Default));
}

} // namespace

void GrenadeUseCases::TakeDamageBodyExplosion(Vector3 position, float radius, Engine::LayerMask layerMask, float damage) {
    // The list is complete before the first entity is hurt, so explosions set off by this damage
    // cannot change who is hit by this one.
    for (const auto& [entity, colliders] : GetEntitiesInRadius(position, radius, layerMask)) ExplodeOn(*entity, colliders, position, damage);
}

void GrenadeUseCases::TakePercentageDamageBodyExplosion(Vector3 position, float radius, Engine::LayerMask layerMask,
                                                        const PercentageDamageByTypeConfig& percentageDamageByTypeConfig,
                                                        const std::function<void(EntityType)>& onMissingPercentage) {
    for (const auto& [entity, colliders] : GetEntitiesInRadius(position, radius, layerMask)) {
        // The share is taken from the maximum, or from the current hit points if there is no
        // maximum. With 200 as the base and 15 in the table, the damage is 200 * 15 / 100 = 30.
        auto base = LifeAPI::GetMaxHitPoints(*entity);
        if (!base) base = LifeAPI::GetHitPoints(*entity);
        // Without hit points there is nothing to take a share of.
        if (!base) continue;
        const auto& table = percentageDamageByTypeConfig.PercentageDamageData;
        const EntityType type = CoreAPI::GetEntityType(*entity)->Value();
        const auto percentage = table.find(type);
        // A type missing from the table takes no damage; the callback is optional and is told the
        // type.
        if (percentage == table.end()) {
            if (onMissingPercentage) onMissingPercentage(type);
            continue;
        }
        ExplodeOn(*entity, colliders, position, base->Value() * percentage->second / 100.0f);
    }
}

void GrenadeUseCases::TakeDamageExplosion(Vector3 position, float radius, Engine::LayerMask mask, const DamageData& damageData) {
    std::vector<EntityPtr> hit;
    ForEachOverlap(position, radius, mask, [&](const ColliderPtr& collider) {
        const auto object = collider->GameObject();
        const auto scene = object ? object->GetComponent<SceneEntity>() : nullptr;
        const EntityPtr entity = scene ? scene->Source() : nullptr;
        // Further colliders of an entity already listed are dropped, so its size does not multiply
        // the damage.
        if (!entity || std::find(hit.begin(), hit.end(), entity) != hit.end()) return;
        hit.push_back(entity);
    });
    // Each entity gets its own copy of the damage data, so changes made while one takes its damage
    // do not carry over to the next.
    for (const auto& entity : hit) TakeDamageUseCases::TryTakeDamage(entity, std::make_shared<DamageData>(damageData));
}

void GrenadeUseCases::TakeDamageToBody(IEntity& entity, const std::vector<ColliderPtr>& colliders, const DamageData& damageData) {
    const auto bodyParts = BodyAPI::GetBodyParts(entity);
    const auto reverted = BodyAPI::GetRevertedBodyParts(entity);
    std::vector<BodyPartInfo*> parts;
    if (bodyParts && reverted) {
        for (const auto& collider : colliders) {
            // Goes from collider to part type to part. Colliders that belong to no part are
            // ignored, and a part reached through several colliders is listed once.
            const auto type = reverted->find(collider.get());
            if (type == reverted->end()) continue;
            const auto part = bodyParts->find(type->second);
            if (part == bodyParts->end() || !part->second) continue;
            if (std::find(parts.begin(), parts.end(), part->second.get()) == parts.end()) parts.push_back(part->second.get());
        }
    }
    // With no part hit, or no body data, the entity takes the whole damage as one hit. This also
    // keeps the division below from having zero parts.
    if (parts.empty()) {
        TakeDamageUseCases::TryTakeDamage(&entity, std::make_shared<DamageData>(damageData));
        return;
    }
    DamageData share = damageData;
    // The total stays the same however many parts are hit: 90 damage on three parts gives 30 to
    // each.
    share.Damage = damageData.Damage / static_cast<float>(parts.size());
    for (BodyPartInfo* part : parts) TakeDamageUseCases::TakeBodyDamage(entity, *part, share);
}

} // namespace Game::Gameplay
