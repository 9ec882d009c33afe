#pragma once

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

// Where and how an enemy that leaves the air unplanned (a death or an aborted jump) falls.
namespace Game::Gameplay::EnemyFall {

inline constexpr float GRAVITY = -9.8f;

// The ground below the body, else the last jump's start, else the body's own position.
Engine::Vector3 Destination(const Corvel::Entities::IEntity& entity);

} // namespace Game::Gameplay::EnemyFall
