#pragma once

#include <memory>
#include <vector>

#include "Game/Gameplay/Player/Abilities/IEffectBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// Operations on hero entities.
class HeroUseCases {
public:
    HeroUseCases() = delete;

    // Takes every effect behaviour off the entity and returns them in the order taken.
    static std::vector<std::shared_ptr<IEffectBehaviour>> PopEffects(Corvel::Entities::IEntity& entity);
    // Points the gameplay camera (context key 8 of the current gameplay context) at the hero's
    // gun aim; nothing without a camera.
    static void PointCamera(const Corvel::Entities::IEntity& hero);
};

} // namespace Game::Gameplay
