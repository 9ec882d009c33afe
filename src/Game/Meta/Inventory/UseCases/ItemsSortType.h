/*
 * Selects the sort key for item lists, rarity or quantity.
 */
#pragma once

namespace Game::Meta {

enum class ItemsSortType : int {
    Rarity = 0,
    Quantity = 1,
};

} // namespace Game::Meta
