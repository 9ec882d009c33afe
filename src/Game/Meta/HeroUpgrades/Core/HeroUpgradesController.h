#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta::HeroUpgrades {

// Opens heroes and raises their level and rank.
class HeroUpgradesController : public virtual Engine::Object {};

} // namespace Game::Meta::HeroUpgrades
