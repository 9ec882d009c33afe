#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// One squad slot's content: the hero id and the spawned hero.
class SquadHero : public virtual Engine::Object {
public:
    SquadHero() = default;
    SquadHero(std::string id, std::shared_ptr<Corvel::Entities::SceneEntity> hero) : Id(std::move(id)), Hero(std::move(hero)) {}

    std::string Id;
    std::shared_ptr<Corvel::Entities::SceneEntity> Hero;

    bool IsFree() const noexcept { return Id.empty(); }
};

} // namespace Game::Gameplay
