#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The holder of the game's configuration assets.
class GameConfigService : public virtual Engine::Object {};

} // namespace Game::Gameplay
