#pragma once

namespace Game::Meta {

// The camp screens that the navigation opens one at a time.
enum class CampScreenType : int {
    Hospital = 1,
    Armory = 2,
    Crafting = 3,
    Storage = 4,
    SquadEditor = 5,
    HeroUpgrade = 6,
    Shop = 7,
    WorldMap = 8,
};

} // namespace Game::Meta
