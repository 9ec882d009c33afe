#pragma once

#include <cstdint>

namespace Game::Gameplay {

// The kind of surface a shot hit, from the surface object's tag.
enum class ProjectileHitType : std::int32_t {
    None = 0,
    Stone = 1,
    Metal = 2,
    Wood = 3,
    Dirt = 4,
    Glass = 5,
    Blood = 6,
    Water = 7,
    Test = 8,
};

} // namespace Game::Gameplay
