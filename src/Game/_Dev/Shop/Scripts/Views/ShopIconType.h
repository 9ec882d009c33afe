#pragma once

namespace Game::Shop {

// Which of a card's three icon images is shown.
enum class ShopIconType : int {
    Hero = 0,
    Weapon = 1,
    Item = 2,
};

} // namespace Game::Shop
