#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The scene's enemy wave spawner.
class EnemySpawner : public virtual Engine::Object {};

} // namespace Game::Gameplay
