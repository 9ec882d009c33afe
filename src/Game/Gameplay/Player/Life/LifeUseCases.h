#pragma once

#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Entities {
class SceneEntity;
} // namespace Corvel::Entities

namespace Game::Gameplay {

// Operations on an entity's life values.
class LifeUseCases {
public:
    LifeUseCases() = delete;

    // Hit points over maximum hit points (1 is full health); 0 for a maximum of 0, with an error
    // logged once per entity name.
    static float GetHealthPercent(const Corvel::Entities::IEntity& entity);

    // Raises the death request (required), then the death event when the entity has one: the
    // order of objects that end themselves, the reverse of a death by hit points.
    static void Death(Corvel::Entities::IEntity& entity);

    // Hands the entity's life time to a spawned object's life timer and restarts it; nothing when
    // either value is missing.
    static void TrySetupLifeTime(const Corvel::Entities::IEntity& entity, Corvel::Entities::SceneEntity* puddle);
};

} // namespace Game::Gameplay
