#pragma once

namespace Game::Meta::HeroUpgrades {

// The hero classes; Empty is the class of the roster's placeholder cards.
enum class HeroClass : int {
    Tactic = 0,
    Pyromancer = 1,
    Tech = 2,
    Empty = 3,
};

} // namespace Game::Meta::HeroUpgrades
