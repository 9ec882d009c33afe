#pragma once

#include "Engine/Core/Object.h"

namespace Game::Core {

// The gameplay scene's bootstrapper.
class GameBootstrapper : public virtual Engine::Object {};

} // namespace Game::Core
