#pragma once

#include "Game/Gameplay/Player/Squad/BaseHeroAbilityStats.h"

namespace Game::Gameplay {

// The ability values of a hero whose ability has only its cooldown.
class HeroAbilityStats : public BaseHeroAbilityStats {};

} // namespace Game::Gameplay
