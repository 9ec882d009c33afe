#pragma once

namespace Game::Meta::HeroUpgrades {

// The hero classes.
enum class HeroClass : int {};

} // namespace Game::Meta::HeroUpgrades
