#pragma once

#include "Engine/Core/Component.h"

namespace Game::Core {

// The gameplay scene's bootstrapper.
class GameBootstrapper : public Engine::Component {};

} // namespace Game::Core
