#pragma once

#include <memory>

#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Enemy {

// What an enemy that found a target sends to the others: the target to take over.
struct EnemyNotifyData {
    std::shared_ptr<Corvel::Entities::IEntity> Target;
};

} // namespace Game::Enemy
