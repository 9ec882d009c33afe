#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The player's level record.
class PlayerInfo : public virtual Engine::Object {};

} // namespace Game::Gameplay
