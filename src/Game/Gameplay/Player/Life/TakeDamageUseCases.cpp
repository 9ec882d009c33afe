/*
 * Routes damage from shots and projectiles to the target's damage request, and holds the hit point
 * arithmetic. A shot is first announced to its target, then matched to a body part by collider,
 * and the resulting damage goes out through the entity overload of TryTakeDamage. That overload
 * only raises the request; hit points change in the behaviours subscribed to it. No state is kept
 * here, and a value the target lacks skips its step without an error.
 */
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Life/RevertedBodyParts.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;
using ShootEvent = Corvel::Elements::IEvent<std::shared_ptr<ShootInfo>>;

// True means the request was raised, not that hit points fell: a target already at 0 may ignore
// it.
bool TakeDamageUseCases::TryTakeDamage(Corvel::Entities::IEntity* targetEntity, const std::shared_ptr<DamageData>& damageData) {
    if (targetEntity == nullptr) return false;
    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<DamageData>>> takeDamage;
    if (!LifeAPI::TryGetTakeDamageAction(*targetEntity, takeDamage) || !takeDamage) return false;
    takeDamage->Invoke(damageData);
    return true;
}

// True means the shot had a target, even one without a damage request. The push follows the
// damage.
bool TakeDamageUseCases::TryTakeDamage(const std::shared_ptr<ShootInfo>& info) {
    if (!info) return false;
    TryTakeBodyDamage(info);
    const Corvel::Entities::EntityPtr target = info->TargetEntity();
    if (!target) return false;
    std::shared_ptr<ShootEvent> pushDamage;
    if (Corvel::Objects::MeleeAPI::TryGetPushDamageAction(*target, pushDamage) && pushDamage) pushDamage->Invoke(info);
    return true;
}

float TakeDamageUseCases::TakeDamage(float hitPoints, float damage) { return std::max(0.0f, hitPoints - damage); }

// Negative damage heals up to the maximum: 80 with -30 and a maximum of 100 gives 100. The outer
// max keeps healing from lowering hit points already above the limit, so 120 stays 120. With no
// maximum, healing changes nothing.
float TakeDamageUseCases::TakeDamage(float hitPoints, float damage, const Corvel::Elements::IReactiveVariable<float>* maxHitPoints) {
    if (damage >= 0.0f) return TakeDamage(hitPoints, damage);
    if (!maxHitPoints) return hitPoints;
    return std::max(hitPoints, std::min(hitPoints - damage, maxHitPoints->Value()));
}

float TakeDamageUseCases::TakeDamage(float hitPoints, float damage, float damageMultiplier) {
    return std::max(0.0f, hitPoints - damage * damageMultiplier);
}

// The share of the scaled damage that the hit points can absorb: with 10 left, 20 times 1.5 is 30,
// and the result is 10.
float TakeDamageUseCases::GetMinDamage(float hitPoints, float damage, float damageMultiplier) {
    return std::min(hitPoints, damage * damageMultiplier);
}

void TakeDamageUseCases::TryTakeBodyDamage(const std::shared_ptr<ShootInfo>& info) {
    if (!info) return;
    const Corvel::Entities::EntityPtr held = info->TargetEntity();
    if (!held) return;
    Corvel::Entities::IEntity& target = *held;

    // The shot is announced and stored before any damage, so handlers that run on the damage can
    // already read it as the last shot.
    std::shared_ptr<ShootEvent> shootInfoAction;
    if (Corvel::Objects::WeaponAPI::TryGetShootInfoAction(target, shootInfoAction) && shootInfoAction) shootInfoAction->Invoke(info);
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<ShootInfo>>> lastShoot;
    if (Corvel::Objects::BodyAPI::TryGetLastShootInfo(target, lastShoot) && lastShoot) lastShoot->SetValue(info);

    std::shared_ptr<BodyParts> bodyParts;
    std::shared_ptr<RevertedBodyParts> reverted;
    if (Corvel::Objects::BodyAPI::TryGetBodyParts(target, bodyParts) && bodyParts &&
        Corvel::Objects::BodyAPI::TryGetRevertedBodyParts(target, reverted) && reverted) {
        // Two lookups, collider to type and type to part. If either fails, control falls through
        // to the end and the target takes the shot's unscaled damage.
        const auto type = reverted->find(info->HitCollider().get());
        if (type != reverted->end()) {
            const auto part = bodyParts->find(type->second);
            if (part != bodyParts->end() && part->second && info->DamageData) {
                TakeBodyDamage(target, *part->second, *info->DamageData);
                return;
            }
        }
    }
    TryTakeDamage(&target, info->DamageData);
}

// The part is given the raw damage, the entity the amount from GetDamage, taken before the part's
// own hit. A new record carries it, so the shot's record keeps its value.
void TakeDamageUseCases::TakeBodyDamage(Corvel::Entities::IEntity& target, BodyPartInfo& info, const DamageData& damageData) {
    const float damage = info.GetDamage(damageData.Damage);
    info.TakeDamage(damageData.Damage);
    TryTakeDamage(&target, std::make_shared<DamageData>(damage, damageData.Source, damageData.Type));
}

// The type is written even on failure, so a caller that ignores the result works with Body.
bool TakeDamageUseCases::TryGetBodyType(const ShootInfo& info, BodyType& type) {
    type = BodyType::Body;
    const Corvel::Entities::EntityPtr target = info.TargetEntity();
    if (!target) return false;
    std::shared_ptr<RevertedBodyParts> reverted;
    if (!Corvel::Objects::BodyAPI::TryGetRevertedBodyParts(*target, reverted) || !reverted) return false;
    const auto found = reverted->find(info.HitCollider().get());
    if (found == reverted->end()) return false;
    type = found->second;
    return true;
}

// The entity supplies the damage and the collider leads to the target; a null collider, or a
// target without the player tag, ends the call with no effect.
void TakeDamageUseCases::TakeDamageToPayerCollider(const Corvel::Entities::IEntity& entity, const Engine::Physics::Collider* collider) {
    const auto target = collider ? PhysicsUseCases::GetEntity(*collider) : nullptr;
    if (!target || !Corvel::Objects::TagAPI::HasPlayerTag(*target)) return;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> damage;
    // A projectile without a damage value hurts nobody.
    if (!Corvel::Objects::CoreAPI::TryGetDamage(entity, damage) || !damage) return;
    TryTakeDamage(target, std::make_shared<DamageData>(damage->Value(), DamageSource::None, DamageType::Default));
}

} // namespace Game::Gameplay
