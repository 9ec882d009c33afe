#pragma once

namespace Game::Gameplay {

// The slots of a gun detail.
enum class GunDetailType : int {
    Barrel = 0,
    Handle = 1,
    Magazine = 2,
    Device = 3,
};

} // namespace Game::Gameplay
