#pragma once

#include "Engine/Core/Object.h"

namespace Modules::Gameplay {

// Marker of everything a game cycle can hold; the roles below derive from it.
class IGameListener : public virtual Engine::Object {};

} // namespace Modules::Gameplay
