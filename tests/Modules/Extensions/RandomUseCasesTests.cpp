/*
 * Checks random helpers by replaying their draws from the same seed, which fixes both the source
 * and the order of the draws, and by sampling for limits that must hold for every result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/RandomGenerator.h"
#include "Modules/Extensions/RandomUseCases.h"

namespace {

using Modules::Extensions::RandomUseCases;

TEST(RandomUseCases, PointInCircleDrawsAngleThenDistanceFromTheGlobalGenerator) {
    const Engine::Vector3 center{1.0f, 2.0f, 3.0f};
    Engine::Random::InitState(42);
    const float angle = Engine::Random::Range(0.0f, 360.0f) * Engine::Mathf::Deg2Rad;
    // The square root spreads points evenly over the area: a draw of 0.25 gives distance 2, half
    // the radius, and the circle of half the radius holds a quarter of the area.
    const float d = 4.0f * std::sqrt(Engine::Random::Range(0.0f, 1.0f));
    Engine::Random::InitState(42);
    const Engine::Vector3 p = RandomUseCases::GetRandomPointInCircle(center, 4.0f);
    EXPECT_TRUE(p.Equals({1.0f + d * std::cos(angle), 2.0f, 3.0f + d * std::sin(angle)}));

    for (int i = 0; i < 200; ++i) {
        const Engine::Vector3 q = RandomUseCases::GetRandomPointInCircle(center, 4.0f);
        EXPECT_EQ(q.y, 2.0f);
        EXPECT_LE(std::hypot(q.x - 1.0f, q.z - 3.0f), 4.0f + 1e-5f);
    }
}

TEST(RandomUseCases, NumberExcludingOne) {
    // The upper bound is exclusive, so 5 is the only candidate and comes back although excluded.
    // An empty or reversed range, as in the next two calls, gives the lower bound.
    EXPECT_EQ(RandomUseCases::GetRandomNumberExcludingOne(5, 6, 5), 5);
    EXPECT_EQ(RandomUseCases::GetRandomNumberExcludingOne(3, 3, 9), 3);
    EXPECT_EQ(RandomUseCases::GetRandomNumberExcludingOne(3, 1, 9), 3);
    std::set<int> seen;
    std::set<int> unexcluded;
    for (int i = 0; i < 300; ++i) {
        seen.insert(RandomUseCases::GetRandomNumberExcludingOne(0, 3, 1));
        unexcluded.insert(RandomUseCases::GetRandomNumberExcludingOne(0, 3, 7));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
    EXPECT_EQ(unexcluded, (std::set<int>{0, 1, 2}));
}

TEST(RandomUseCases, UniqueIndicesSwapForwardWithOneNewGenerator) {
    Engine::RandomGenerator::ResetSeedSequence(9);
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    {
        Engine::RandomGenerator replay;
        // Step i swaps position i with one at or after it, so the first four entries are final
        // after four steps and the cut to four does not disturb them.
        for (int i = 0; i < 6; ++i) std::swap(expected[i], expected[replay.Next(i, 6)]);
        expected.resize(4);
    }
    Engine::RandomGenerator::ResetSeedSequence(9);
    EXPECT_EQ(RandomUseCases::GetUniqueIndices(6, 4), expected);

    std::vector<int> all = RandomUseCases::GetUniqueIndices(5, 5);
    // The order is random, so sorting shows that each index occurs exactly once.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(RandomUseCases::GetUniqueIndices(3, 0).empty());

    try {
        RandomUseCases::GetUniqueIndices(3, 4);
        FAIL() << "no exception";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "n не может быть больше t.");
    }
    EXPECT_THROW(RandomUseCases::GetUniqueIndices(3, -1), Engine::ArgumentOutOfRangeException);
}

} // namespace
