#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The configuration of a hero's movement and combat numbers.
class HeroStatConfig : public virtual Engine::Object {};

} // namespace Game::Gameplay
