#pragma once

#include <cstdint>

namespace Game::Gameplay {

// The hit zones of a body (1 is not used).
enum class BodyType : std::int32_t {
    Body = 0,
    Head = 2,
    LeftForearm = 3,
    LeftArm = 4,
    RightForearm = 5,
    RightArm = 6,
    LeftHip = 7,
    LeftLeg = 8,
    RightHip = 9,
    RightLeg = 10,
    LeftPalm = 11,
    RightPalm = 12,
    Hip = 13,
    Jaw = 14,
    Hood = 15,
    Neck = 16,
    Pelvis = 17,
};

} // namespace Game::Gameplay
