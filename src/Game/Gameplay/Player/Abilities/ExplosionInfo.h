#pragma once

#include <memory>
#include <utility>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

namespace Game::Gameplay {

// One explosion as an entity sees it; passed by value.
struct ExplosionInfo {
    ExplosionInfo() = default;
    ExplosionInfo(Corvel::Entities::EntityPtr source, Engine::Vector3 position, float damage)
        : Source(std::move(source)), Position(position), Damage(damage) {}
    // An explosion of nobody in particular: its source is a new, empty entity.
    ExplosionInfo(Engine::Vector3 position, float damage)
        : Source(std::make_shared<Corvel::Entities::Entity>()), Position(position), Damage(damage) {}

    Corvel::Entities::EntityPtr Source;
    Engine::Vector3 Position;
    float Damage = 0.0f;
};

} // namespace Game::Gameplay
