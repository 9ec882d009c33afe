#pragma once

#include <memory>

#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

class ShootInfo;

// Pushes: a push is always the entity's push request with a velocity change; the behaviours of
// each kind of body answer it.
class PushUseCases {
public:
    PushUseCases() = delete;

    // Raises the push request unchanged when the entity has one and its push conditions (if any)
    // hold.
    static void PushEntity(Corvel::Entities::IEntity& entity, Engine::Vector3 direction);
    // Along the unit vector from the source to the target (zero when they coincide) times the force.
    static void PushEntityFromSource(Corvel::Entities::IEntity& target, const Corvel::Entities::IEntity& source, float force);
    // A plain body's answer: the flattened push, when its push conditions hold.
    static void PushAction(Corvel::Entities::IEntity& entity, Engine::Vector3 direction);
    // Restarts the push timer, adds the velocity change to the rigid body and raises the push event.
    static void Push(Corvel::Entities::IEntity& entity, Engine::Vector3 direction);
    // Switches an agent body to physics and pushes it, unflattened.
    static void PushAgent(Corvel::Entities::IEntity& entity, Engine::Vector3 direction);
    // Pushes a live shot target into the surface that was hit, along the ground plane.
    static void PushShootAction(const ShootInfo& shootInfo, float force);
    // Every distinct entity in the sphere but the source takes the same record and is pushed
    // horizontally away from the centre.
    static void PushDamageExplosion(const Corvel::Entities::IEntity* source, Engine::Vector3 position, float boxSideSize,
                                    Engine::LayerMask mask, const std::shared_ptr<DamageData>& damageData, float force);
    static Engine::Vector3 GetPushDirection(Engine::Vector3 direction) { return {direction.x, 0.0f, direction.z}; }
};

} // namespace Game::Gameplay
