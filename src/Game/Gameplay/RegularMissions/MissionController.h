#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// Starts, completes and finishes missions.
class MissionController : public Engine::Component {};

} // namespace Game::Gameplay
