#pragma once

namespace Game::Meta {

// The shop's tabs and pages (the numbers differ from ShopItemCategory's).
enum class ShopCategory : int {
    Recomendation = 0,
    Characters = 1,
    Weapons = 2,
    Materials = 3,
    Sets = 4,
    Currency = 5,
};

} // namespace Game::Meta
