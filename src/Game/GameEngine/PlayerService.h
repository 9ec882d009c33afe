#pragma once

#include <memory>

#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::GameEngine {

// Which entity is the player: the squad's active hero in a mission, the scene's player entity in
// the camp.
class PlayerService {
public:
    PlayerService() = delete;

    static std::shared_ptr<Corvel::Entities::IEntity> GetPlayer();
};

} // namespace Game::GameEngine
