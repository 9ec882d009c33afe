#pragma once

#include <cstdint>

namespace Engine {

// A general-purpose random generator owned by its user, independent of the global `Random`.
// A default-constructed one takes its own seed from a process-wide seed sequence, so generators
// made one after another differ; ResetSeedSequence makes that sequence reproducible (tests).
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(int seed);

    // Uniform in [0, 2147483647).
    int Next();
    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0. Throws ArgumentOutOfRangeException when negative.
    int Next(int maxExclusive);
    // Uniform in [minInclusive, maxExclusive); min when they are equal. Throws ArgumentOutOfRangeException when
    // min > max.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();

    static void ResetSeedSequence(std::uint64_t seed);

private:
    std::uint64_t NextBits();

    std::uint64_t _state;
};

} // namespace Engine
