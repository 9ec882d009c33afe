#pragma once

namespace Game::Meta {

// Higher is rarer.
enum class ItemRarity : int {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
};

} // namespace Game::Meta
