#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// Spawns the squad's heroes.
class PlayerSpawner : public Engine::Component {};

} // namespace Game::Gameplay
