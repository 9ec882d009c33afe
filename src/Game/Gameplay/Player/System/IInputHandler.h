#pragma once

#include "Engine/Core/Object.h"

namespace Game::Core {

// The player input handler.
class IInputHandler : public virtual Engine::Object {};

} // namespace Game::Core
