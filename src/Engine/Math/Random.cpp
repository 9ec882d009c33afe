/*
 * Draws random values from one process-wide xorshift128 state. Next advances it one step, and the
 * public methods shape its 32-bit results into floats, ints and points. The number and order of
 * draws matter: an added or dropped draw shifts what follows a given InitState.
 */
#include "Engine/Math/Random.h"

#include <random>

namespace Engine {

namespace {

struct State {
    std::uint32_t x, y, z, w;
};

// Seed 0 still gives y = 1; an all-zero xorshift state would stay zero for good.
State Seeded(std::uint32_t seed)
{
    // The same seed expansion the engine has always used for its xorshift128 state.
    State s{};
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

State& GlobalState()
{
    static State s_state = Seeded(std::random_device{}());
    return s_state;
}

} // namespace

void Random::InitState(int seed) { GlobalState() = Seeded(static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::Next()
{
    State& s = GlobalState();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float Random::Value()
{
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 can come up.
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // Takes no draw, and keeps the modulo below from dividing by zero.
    if (minInclusive == maxExclusive) return minInclusive;
    if (maxExclusive > minInclusive) {
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Next() % span);
    }
    // Counts down from the included end: Range(5, 2) has span 3 and gives 5, 4 or 3.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) - Next() % span);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    float t = Value();
    // Weighted so t = 0 and t = 1 give the ends exactly; clamped against rounding past them.
    float v = minInclusive * (1.0f - t) + maxInclusive * t;
    float lo = Mathf::Min(minInclusive, maxInclusive), hi = Mathf::Max(minInclusive, maxInclusive);
    return Mathf::Clamp(v, lo, hi);
}

Vector2 Random::InsideUnitCircle()
{
    float angle = Value() * 2.0f * Mathf::PI;
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, a circle with a
    // quarter of the area.
    float radius = Mathf::Sqrt(Value());
    return {radius * Mathf::Cos(angle), radius * Mathf::Sin(angle)};
}

Vector3 Random::InsideUnitSphere()
{
    // Redraws points of the cube that fall outside the sphere, so the number of draws varies, in
    // threes.
    for (;;) {
        Vector3 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere()
{
    float z = Value() * 2.0f - 1.0f;
    float angle = Value() * 2.0f * Mathf::PI;
    float r = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * Mathf::Cos(angle), r * Mathf::Sin(angle), z};
}

} // namespace Engine
