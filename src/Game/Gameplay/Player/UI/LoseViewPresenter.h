#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The presenter of the lose screen.
class LoseViewPresenter : public virtual Engine::Object {};

} // namespace Game::Gameplay
