#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine::Physics {
class Collider;
} // namespace Engine::Physics

namespace Corvel::Entities {
class SceneEntity;
} // namespace Corvel::Entities

namespace Game::Gameplay {

class PercentageDamageByTypeConfig;

// Throws, their stats, and every explosion of the game: the entities in a sphere are told about
// the explosion and take its damage, each through its own damage record.
class GrenadeUseCases {
public:
    GrenadeUseCases() = delete;

    using ColliderPtr = std::shared_ptr<Engine::Physics::Collider>;
    // Distinct entities in the order of their first collider, each with all its colliders.
    using EntityColliders = std::vector<std::pair<Corvel::Entities::EntityPtr, std::vector<ColliderPtr>>>;

    // At most this many colliders are looked at by an explosion.
    static constexpr int EXPLOSION_COLLIDERS_COUNT = 50;

    // Takes the hero's grenade template from the pool at its launch point and launches it along
    // the facing, spinning; null when the hero has no usable template.
    static std::shared_ptr<Corvel::Entities::SceneEntity> Throw(Corvel::Entities::IEntity& entity);

    // The facing (right for a positive x scale, else left) turned up by launchAngle degrees about z,
    // so the throw always rises.
    static Engine::Vector3 GetLaunchDirection(Engine::Vector3 lossyScale, float launchAngle);
    // The direction tilted up by launchAngle degrees about its own horizontal axis.
    static Engine::Vector3 GetTargetLaunchDirection(Engine::Vector3 direction, float launchAngle);

    // Copies the hero's grenade damage and ability radius into the grenade's own values.
    static void TrySetupStats(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& grenade);
    // Copies the four molotov numbers the entity has; the molotov duration also restarts the other
    // entity's life timer with that duration.
    static void TrySetupStatsMolotov(const Corvel::Entities::IEntity& entity, Corvel::Entities::IEntity& otherEntity);

    // Entities without an entity type are left out, each with an error naming it.
    static EntityColliders GetEntitiesInRadius(Engine::Vector3 position, float radius, Engine::LayerMask layerMask);
    static void TakeDamageBodyExplosion(Engine::Vector3 position, float radius, Engine::LayerMask layerMask, float damage);
    // Each entity's damage is its maximum (else current) hit points times its type's percentage;
    // a type without a percentage is left out (and handed to onMissingPercentage, when given).
    static void TakePercentageDamageBodyExplosion(Engine::Vector3 position, float radius, Engine::LayerMask layerMask,
                                                  const PercentageDamageByTypeConfig& percentageDamageByTypeConfig,
                                                  const std::function<void(EntityType)>& onMissingPercentage = {});
    // Every distinct entity in the sphere takes a copy of the record once; no entity type needed,
    // no explosion event.
    static void TakeDamageExplosion(Engine::Vector3 position, float radius, Engine::LayerMask mask, const DamageData& damageData);
    // An equal share of the damage for each body part the colliders touch; the whole damage to the
    // entity when it has no parts or none was touched.
    static void TakeDamageToBody(Corvel::Entities::IEntity& entity, const std::vector<ColliderPtr>& colliders,
                                 const DamageData& damageData);
};

} // namespace Game::Gameplay
