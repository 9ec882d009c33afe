#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay::CheckPoints {

// The check points of a level.
class CheckPointsController : public Engine::Component {};

} // namespace Game::Gameplay::CheckPoints
