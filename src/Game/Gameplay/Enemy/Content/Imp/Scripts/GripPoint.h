#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// A place where an enemy can cling.
class GripPoint : public virtual Engine::Object {};

} // namespace Game::Gameplay
