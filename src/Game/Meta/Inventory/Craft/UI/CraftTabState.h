#pragma once

namespace Game::Meta {

// The workshop screen's two tabs.
enum class CraftTabState : int {
    Recipes = 0,
    Queue = 1,
};

} // namespace Game::Meta
