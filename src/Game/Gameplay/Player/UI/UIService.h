#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The UI screen service: one full-screen view at a time.
class UIService : public virtual Engine::Object {};

} // namespace Game::Gameplay
