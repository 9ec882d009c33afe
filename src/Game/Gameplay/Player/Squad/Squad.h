#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The hero squad of a mission.
class Squad : public virtual Engine::Object {};

} // namespace Game::Gameplay
