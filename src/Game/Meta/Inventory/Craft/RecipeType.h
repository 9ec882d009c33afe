#pragma once

namespace Game::Meta {

// A recipe's category; the crafting screen shows one at a time.
enum class RecipeType : int {
    None = 0,
    Health = 1,
    Materials = 2,
};

} // namespace Game::Meta
