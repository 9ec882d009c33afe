#pragma once

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

// Where and how an enemy that leaves the air unplanned (a death or an aborted jump) falls.
namespace Game::Gameplay::EnemyFall {

inline constexpr float GRAVITY = -9.8f;

// The ground below the body, else the last jump's start, else the body's own position.
Engine::Vector3 Destination(const Corvel::Entities::IEntity& entity);

// A living enemy whose jump was cut short falls from where it is to `destination` with gravity
// on the scene's routine host; its agent is on and IsGrounded true when it lands.
void FallWithAgent(Corvel::Entities::IEntity& entity, Engine::Vector3 destination);

} // namespace Game::Gameplay::EnemyFall
