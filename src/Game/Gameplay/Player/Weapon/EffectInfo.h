#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// A visual and sound effect.
class EffectInfo : public virtual Engine::Object {};

} // namespace Game::Gameplay
