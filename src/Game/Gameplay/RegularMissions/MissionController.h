#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Starts, completes and finishes missions.
class MissionController : public virtual Engine::Object {};

} // namespace Game::Gameplay
