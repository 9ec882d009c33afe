#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The lose screen view.
class LoseView : public virtual Engine::Object {};

} // namespace Game::Gameplay
