#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// A place where an enemy can cling.
class GripPoint : public Engine::Component {};

} // namespace Game::Gameplay
