/*
 * Produces numbers by SplitMix64 steps over a 64-bit state held in each generator. Default
 * construction takes one step of a shared seed sequence, so ResetSeedSequence affects only
 * generators default-constructed after it.
 */
#include "Engine/Math/RandomGenerator.h"

#include <random>

#include "Engine/Core/Exceptions.h"

namespace Engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t& SeedSequence()
{
    static std::uint64_t s_seedSequence = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                          static_cast<std::uint64_t>(std::random_device{}());
    return s_seedSequence;
}

} // namespace

RandomGenerator::RandomGenerator() : _state(SplitMix64(SeedSequence())) {}

// Going through uint32 avoids sign extension: seed -1 becomes 4294967295.
RandomGenerator::RandomGenerator(int seed) : _state(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))) {}

void RandomGenerator::ResetSeedSequence(std::uint64_t seed) { SeedSequence() = seed; }

std::uint64_t RandomGenerator::NextBits() { return SplitMix64(_state); }

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
// never rounds up to 1.
double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

int RandomGenerator::Next() { return static_cast<int>(NextBits() % 2147483647ull); }

int RandomGenerator::Next(int maxExclusive)
{
    if (maxExclusive < 0) throw ArgumentOutOfRangeException("maxExclusive is negative");
    return Next(0, maxExclusive);
}

int RandomGenerator::Next(int minInclusive, int maxExclusive)
{
    if (minInclusive > maxExclusive)
        throw ArgumentOutOfRangeException("minInclusive is greater than maxExclusive");
    // Widened first, since the span can exceed int. Next(-3, 2) has span 5 and gives -3 to 1.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    if (span == 0) return minInclusive;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(NextBits() % span));
}

} // namespace Engine
