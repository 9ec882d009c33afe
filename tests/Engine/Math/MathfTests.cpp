/*
 * Pins down the scalar math helpers at the inputs where implementations tend to differ: ties,
 * signed zero, NaN, out-of-range values, empty input and angle wrap-around. Most checks compare
 * exactly, so a formula that is merely close can fail. Only the smoothing test carries state, a
 * velocity that is handed from call to call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "Engine/Math/Mathf.h"

using namespace Engine;

TEST(Mathf, RoundsHalvesToEven)
{
    struct Case { float in; int out; };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.49999997f is the largest
    // float below one half; adding 0.5 and flooring would round it up to 1.
    const Case cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {0.49999997f, 0}, {1.4f, 1}, {1.6f, 2}, {-1.6f, -2}, {89.5f, 90}, {50.5f, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(37.9f), 37);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.9f), 0);
    // Out of range and NaN convert to INT_MIN instead of undefined behaviour.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(-Mathf::Infinity), INT_MIN);
}

TEST(Mathf, Approximately)
{
    struct Case { float a, b; bool equal; };
    // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.000002 fails
    // at 1. Near zero a small fixed floor takes over. NaN equals nothing, itself included.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000001f, true},
        {1.0f, 1.000002f, false},
        {1000000.0f, 1000000.5f, true},
        {1000000.0f, 1000002.0f, false},
        {0.0f, 1e-44f, true},   // below 8 smallest floats
        {0.0f, 1e-43f, false},
        {0.0f, -0.0f, true},
        {std::nanf(""), std::nanf(""), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " " << c.b;
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    // Fails if this denormal value is flushed to zero.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
}

TEST(Mathf, ScalarHelpers)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // Lerp clamps the factor 2 to 1 and stops at 4; the unclamped form gives 2 + 2 * 2 = 6.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero; the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 3.0f), -1.0f);
    EXPECT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    // The value runs up to 2 and back, so 3 gives 1; 5 is one past a full period of 4 and also
    // gives 1.
    EXPECT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // A half turn is reported as +180, not -180.
    EXPECT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // t * t * (3 - 2t) with t = 0.25 is 0.0625 * 2.5 = 0.15625.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    // The third argument is the factor, clamped to 1, and not a value between the first two.
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(Mathf::Max({1.0f, 5.0f, -2.0f}), 5.0f);
    EXPECT_EQ(Mathf::Min({3, -7, 2}), -7);
    EXPECT_EQ(Mathf::Max(std::span<const float>()), 0.0f);
    // INT_MIN has no positive counterpart in int, so it comes back unchanged.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
    // Unlike Approximately, FloatEquals takes two NaNs as equal.
    EXPECT_TRUE(Mathf::FloatEquals(std::nanf(""), std::nanf("")));
    EXPECT_TRUE(Mathf::FloatEquals(0.0f, -0.0f));
    EXPECT_FALSE(Mathf::FloatEquals(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_NEAR(Mathf::Atan2(1.0f, 1.0f) * Mathf::Rad2Deg, 45.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad, 0.017453292f);
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot)
{
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 300; ++i) {
        // SmoothDamp updates velocity through its argument, so the same variable must be passed on
        // every step. The 300 steps of 0.02 cover 24 smoothing times.
        float next = Mathf::SmoothDamp(value, 5.0f, velocity, 0.25f, 0.02f);
        EXPECT_GE(next, value);
        EXPECT_LE(next, 5.0f);
        value = next;
    }
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // maxSpeed * smoothTime bounds the change taken into account.
    velocity = 0.0f;
    EXPECT_LT(Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 1.0f, 0.1f), 0.1f);
}
