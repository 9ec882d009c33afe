/*
 * Turns uniform draws into a point on a disc, a number with one value left out, or a set of
 * distinct indices.
 */
#include "Modules/Extensions/RandomUseCases.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/RandomGenerator.h"

namespace Modules::Extensions {

Engine::Vector3 RandomUseCases::GetRandomPointInCircle(Engine::Vector3 center, float radius) {
    const float angle = Engine::Random::Range(0.0f, 360.0f) * Engine::Mathf::Deg2Rad;
    const float u = Engine::Random::Range(0.0f, 1.0f);
    // The square root keeps the density even, because area grows with the square of the distance:
    // u = 0.25 gives half the radius, and that inner disc holds a quarter of the area.
    const float distance = radius * std::sqrt(u);
    return {center.x + distance * std::cos(angle), center.y, center.z + distance * std::sin(angle)};
}

int RandomUseCases::GetRandomNumberExcludingOne(int startValue, int endValue, int excludeNumber) {
    // Subtracts in 64 bits so a wide range cannot overflow. Past this line at least one number
    // differs from excludeNumber, so the redraw loop can end.
    if (static_cast<std::int64_t>(endValue) - startValue < 2) return startValue;
    Engine::RandomGenerator generator;
    int number;
    do {
        number = generator.Next(startValue, endValue);
    } while (number == excludeNumber);
    return number;
}

std::vector<int> RandomUseCases::GetUniqueIndices(int t, int n) {
    if (n > t) throw Engine::ArgumentException("n не может быть больше t.");
    // With both checks passed, 0 <= n <= t, so a negative t never reaches the size cast.
    if (n < 0) throw Engine::ArgumentOutOfRangeException("n must not be negative");
    std::vector<int> indices(static_cast<std::size_t>(t));
    for (int i = 0; i < t; ++i) indices[static_cast<std::size_t>(i)] = i;
    Engine::RandomGenerator generator;
    // Slot i swaps with one from [i, t), itself included, so the array stays a permutation and its
    // first n entries are distinct.
    for (int i = 0; i < t; ++i)
        std::swap(indices[static_cast<std::size_t>(i)], indices[static_cast<std::size_t>(generator.Next(i, t))]);
    indices.resize(static_cast<std::size_t>(n));
    return indices;
}

} // namespace Modules::Extensions
