#pragma once

#include <cstdint>

namespace Game::Gameplay {

// The attach points of a shotgun's part models.
enum class GunPartPointType_Shotgun : std::int32_t {
    Main = 0,
    FirePoint = 1,
    Handle = 2,
    Barrel = 3,
    Tube = 4,
    Magazine = 5,
    Forend = 6,
    Gadget = 7,
    Scope = 8,
    BarrelEnd = 9,
    TubeEnd = 10,
    HandleEnd = 11,
};

// The attach points of an assault rifle's part models.
enum class GunPartPointType_AR : std::int32_t {
    Main = 0,
    FirePoint = 1,
    Handle = 2,
    Barrel = 3,
    Magazine = 4,
    Gadget = 5,
    Scope = 6,
    BarrelEnd = 7,
    HandleEnd = 8,
    MagazineEnd = 9,
};

// The part types of a shotgun and of an assault rifle.
enum class GunPartType_Shotgun : std::int32_t { Receiver = 0, Handle = 1, Magazine = 2, Gadget = 3 };
enum class GunPartType_AR : std::int32_t { Receiver = 0, Handle = 1, Magazine = 2, Gadget = 3 };

} // namespace Game::Gameplay
