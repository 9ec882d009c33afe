#pragma once

namespace Game::Gameplay {

// The kind of a hero's gun.
enum class GunType : int {
    ShootGun = 0,
    AR = 1,
    SWG = 2,
};

} // namespace Game::Gameplay
