#pragma once

namespace Game::Gameplay {

// A plain record of a detail's damage.
struct WeaponDetail {
    int Damage = 0;
    void SetDamage(int damage) noexcept { Damage = damage; }
};

} // namespace Game::Gameplay
