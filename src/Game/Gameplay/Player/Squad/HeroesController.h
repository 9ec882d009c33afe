#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The hero roster service.
class HeroesController : public virtual Engine::Object {};

} // namespace Game::Gameplay
