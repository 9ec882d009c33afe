#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay::CheckPoints {

// The check points of a level.
class CheckPointsController : public virtual Engine::Object {};

} // namespace Game::Gameplay::CheckPoints
