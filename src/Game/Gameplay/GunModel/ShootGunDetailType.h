#pragma once

#include <cstdint>

namespace Game::Gameplay {

// The point kinds of a shotgun detail (held under a weapon key that no behaviour reads).
enum class ShootGunDetailType : std::int32_t {
    Main = 0,
    FirePoint = 1,
    Handle = 2,
    Barrel = 3,
    Tube = 4,
    Magazine = 5,
    Forend = 6,
    Gadget = 7,
    Scope = 8,
};

} // namespace Game::Gameplay
