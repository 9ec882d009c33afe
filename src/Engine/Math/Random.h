#pragma once

#include <cstdint>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// The engine's global random generator: one shared sequence for the whole game (xorshift128).
// Seeded from the system at start-up; InitState makes the sequence reproducible (tests seed it).
class Random {
public:
    static void InitState(int seed);

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [min, max), max excluded; min when max == min. With max < min: in (max, min].
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included (the ends swap roles when max < min).
    static float Range(float minInclusive, float maxInclusive);

    // A uniform point inside (or on) the unit circle / sphere.
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    // A uniform point on the unit sphere.
    static Vector3 OnUnitSphere();

private:
    static std::uint32_t Next();
};

} // namespace Engine
