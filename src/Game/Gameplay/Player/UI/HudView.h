#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The battle HUD view.
class HudView : public virtual Engine::Object {};

} // namespace Game::Gameplay
