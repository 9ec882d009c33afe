#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// An entity's damage resistances.
class IResistProvider : public virtual Engine::Object {};

} // namespace Game::Gameplay
