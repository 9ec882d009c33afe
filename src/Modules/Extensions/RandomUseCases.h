#pragma once

#include <vector>

#include "Engine/Math/Vector3.h"

namespace Modules::Extensions {

// Random numbers and points. Which source each uses is part of its contract: the engine's global
// generator, or a new generator made for the call.
class RandomUseCases {
public:
    // Uniform over the horizontal disc of `radius` around `center`, at the centre's height (the
    // angle, then the distance, from the global generator).
    static Engine::Vector3 GetRandomPointInCircle(Engine::Vector3 center, float radius);
    // startValue when the range [startValue, endValue) holds fewer than two numbers; otherwise a
    // number of it other than excludeNumber, from a new generator.
    static int GetRandomNumberExcludingOne(int startValue, int endValue, int excludeNumber);
    // n distinct indices below t in random order (one new generator). n greater than t throws
    // ArgumentException("n не может быть больше t."); a negative n ArgumentOutOfRangeException.
    static std::vector<int> GetUniqueIndices(int t, int n);
};

} // namespace Modules::Extensions
