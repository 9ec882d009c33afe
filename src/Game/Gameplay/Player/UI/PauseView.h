#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The pause screen view.
class PauseView : public virtual Engine::Object {};

} // namespace Game::Gameplay
