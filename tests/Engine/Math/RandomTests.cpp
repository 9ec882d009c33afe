/*
 * Checks ranges, distribution and repeatability of two random sources. Random is static, with one
 * state shared by its methods, so tests set a seed first and then depend on the order of their
 * draws. RandomGenerator objects hold their own state and are stricter about arguments. Several
 * checks are statistical, and the fixed seeds keep their outcome the same from run to run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/RandomGenerator.h"

using namespace Engine;

TEST(Random, IntRangeExcludesMaxAndCoversEveryValue)
{
    Random::InitState(42);
    std::set<int> seen;
    // With five possible values, 2000 draws make a missed one practically impossible.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range gives its bound.
    EXPECT_EQ(Random::Range(7, 7), 7);
    // Reversed bounds give (max, min].
    seen.clear();
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(3, 0));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // The full int range does not overflow.
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so the subtraction has to be
        // done in a wider or unsigned type.
        int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds)
{
    Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // 0.1 and 0.3 are not exact in binary, so rounding while scaling could push a result just
        // past a bound.
        float w = Random::Range(0.1f, 0.3f);
        ASSERT_GE(w, 0.1f);
        ASSERT_LE(w, 0.3f);
        if (v == 0.0f) sawLow = true;
        if (v == 1.0f) sawHigh = true;
    }
    // 23-bit draws: each end comes up about once in 8 million; tally over the draws of Value directly.
    for (int i = 0; i < 30000000 && !(sawLow && sawHigh); ++i) {
        float v = Random::Value();
        if (v == 0.0f) sawLow = true;
        if (v == 1.0f) sawHigh = true;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    // Reversed float bounds are accepted and cover the same span.
    float r = Random::Range(5.0f, 1.0f);
    EXPECT_GE(r, 1.0f);
    EXPECT_LE(r, 5.0f);
}

TEST(Random, SeededSequencesRepeat)
{
    // Mixes floats, an integer and a circle point, so the sequence repeats only if all three kinds
    // of draw follow from the seed.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) out.push_back(Random::Value());
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::InsideUnitCircle().x);
        return out;
    };
    Random::InitState(1234);
    auto first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);
}

TEST(Random, PointsLieInsideOrOnTheUnitShapes)
{
    Random::InitState(99);
    float maxCircle = 0.0f;
    int circleOuterHalf = 0;
    for (int i = 0; i < 4000; ++i) {
        Vector2 c = Random::InsideUnitCircle();
        ASSERT_LE(c.SqrMagnitude(), 1.0f + 1e-6f);
        maxCircle = std::max(maxCircle, c.Magnitude());
        // Uniform over the area: three quarters of the points lie beyond radius 1/2.
        if (c.Magnitude() > 0.5f) ++circleOuterHalf;
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_GT(maxCircle, 0.99f);
    // The inner disc has a quarter of the area, which leaves 0.75. For 4000 points the standard
    // deviation is about 0.007, so 0.03 is more than four of them.
    EXPECT_NEAR(circleOuterHalf / 4000.0, 0.75, 0.03);
}

TEST(RandomGenerator, RangesSeedsAndErrors)
{
    RandomGenerator a(5), b(5), c(6);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 10; ++i) {
        sa.push_back(a.Next(0, 100));
        sb.push_back(b.Next(0, 100));
        sc.push_back(c.Next(0, 100));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    RandomGenerator g(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = g.Next(5, 9);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 9);
        seen.insert(v);
        double d = g.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(g.Next(), 0);
    }
    // The four values are 5 to 8; the upper bound is excluded.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(g.Next(3, 3), 3);
    // A bound of 0 is allowed and gives 0, while a negative one throws.
    EXPECT_EQ(g.Next(0), 0);
    // Reversed bounds throw here, whereas Random::Range accepts them.
    EXPECT_THROW(g.Next(4, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(g.Next(-1), ArgumentOutOfRangeException);
    EXPECT_GE(g.Next(INT_MIN, INT_MAX), INT_MIN);

    // Generators made one after another get their own seeds; the seed sequence can be reset.
    RandomGenerator::ResetSeedSequence(77);
    RandomGenerator first, second;
    int f = first.Next(), s = second.Next();
    EXPECT_NE(f, s);
    RandomGenerator::ResetSeedSequence(77);
    // This must be the first generator made without a seed after the reset, as first was above.
    // Another one made in between would take its place in the seed sequence.
    RandomGenerator again;
    EXPECT_EQ(again.Next(), f);
}
