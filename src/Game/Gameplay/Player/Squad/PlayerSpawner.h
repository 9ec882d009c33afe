#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Spawns the squad's heroes.
class PlayerSpawner : public virtual Engine::Object {};

} // namespace Game::Gameplay
