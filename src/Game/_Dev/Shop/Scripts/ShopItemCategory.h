#pragma once

namespace Game::Shop {

// The kind of a good in the shop (no member 0).
enum class ShopItemCategory : int {
    Characters = 1,
    Weapons = 2,
    Detail = 3,
    Materials = 4,
    Sets = 5,
    Currency = 6,
};

} // namespace Game::Shop
