#pragma once

#include <cstdint>

namespace Game::Gameplay {

// The kinds of damageable entity.
enum class EntityType : std::int32_t {
    None = 0,
    Player = 1,
    InteractiveObject = 2,
    ExplosiveObject = 3,
    DestructibleObject = 4,
    Infected = 5,
    Barfer = 6,
    Imp = 7,
    Mantis = 8,
    Thug = 9,
    Manticore = 10,
};

} // namespace Game::Gameplay
