#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Spawns, pauses and resumes enemies.
class EnemyService : public virtual Engine::Object {};

} // namespace Game::Gameplay
