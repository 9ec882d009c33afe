#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/BodyType.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine::Physics {
class Collider;
} // namespace Engine::Physics

namespace Game::Gameplay {

class BodyPartInfo;
class ShootInfo;

// The one way every damage dealer hurts an entity: raise its take-damage request with a damage
// record. Everything else (resistances, hit points, death) comes from the request's listeners.
class TakeDamageUseCases {
public:
    TakeDamageUseCases() = delete;

    // False when the target is null or has no take-damage request; the damage is then lost.
    static bool TryTakeDamage(Corvel::Entities::IEntity* targetEntity, const std::shared_ptr<DamageData>& damageData);
    static bool TryTakeDamage(const Corvel::Entities::EntityPtr& targetEntity, const std::shared_ptr<DamageData>& damageData) {
        return TryTakeDamage(targetEntity.get(), damageData);
    }

    // A bullet hit: the body-part path, then the shot push when the target has one.
    static bool TryTakeDamage(const std::shared_ptr<ShootInfo>& info);

    static float TakeDamage(float hitPoints, float damage);
    // The hit points after a hit, kept within [0, max]: a negative damage heals up to the maximum
    // (never past it, nor lowers hit points already above it); without a maximum it changes nothing.
    static float TakeDamage(float hitPoints, float damage, const Corvel::Elements::IReactiveVariable<float>* maxHitPoints);
    static float TakeDamage(float hitPoints, float damage, float damageMultiplier);
    static float GetMinDamage(float hitPoints, float damage, float damageMultiplier);

    // Records the shot on the target and delivers its damage to the hit body part (scaled by the
    // part) or, without one, unscaled to the whole entity.
    static void TryTakeBodyDamage(const std::shared_ptr<ShootInfo>& info);
    // The part loses the scaled damage and the target takes a new record of it.
    static void TakeBodyDamage(Corvel::Entities::IEntity& target, BodyPartInfo& info, const DamageData& damageData);
    static bool TryGetBodyType(const ShootInfo& info, BodyType& type);

    // A player-tagged entity on the collider takes the entity's current damage (source None).
    static void TakeDamageToPayerCollider(const Corvel::Entities::IEntity& entity, const Engine::Physics::Collider* collider);
};

} // namespace Game::Gameplay
