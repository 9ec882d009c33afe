#pragma once

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// The kick: every entity in a sphere that can be pushed is pushed away from its centre.
class MeleeUseCases {
public:
    MeleeUseCases() = delete;

    // From the entity's kick point, radius, mask and force.
    static void KickAttack(Corvel::Entities::IEntity& entity);
    // Each distinct entity with a push action (triggers included) gets the flat direction from the
    // origin to its root times the force.
    static void KickAttack(Engine::Vector3 origin, float radius, int layerMask, float force);
};

} // namespace Game::Gameplay
