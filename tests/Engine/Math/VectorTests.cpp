/*
 * Exercises the float vectors through small hand-computed cases. Two comparisons carry most
 * checks: == accepts a tiny squared distance, while Equals demands equal components and is used
 * where the arithmetic comes out exact. Angles are compared with a tolerance because they pass
 * through rounded trigonometry. Each test keeps its state in locals, so they can run in any order;
 * the damping test alone feeds results from one call into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Core/Exceptions.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

using namespace Engine;

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
}

TEST(Vector3, EqualityIsWithinSquaredDistanceTolerance)
{
    struct Case { Vector3 a, b; bool equal; };
    // Near 3 the gap 0.000005 squares to about 2.5e-11 and passes, while 0.00002 squares to 4e-10
    // and fails.
    const Case cases[] = {
        {{0, 0, 0}, {0.000001f, 0, 0}, true},     // squared distance 1e-12
        {{0, 0, 0}, {0.00001f, 0, 0}, false},     // 1e-10 is not below 9.9999994e-11
        {{1, 2, 3}, {1, 2, 3.000005f}, true},
        {{1, 2, 3}, {1, 2, 3.00002f}, false},
        {{0, 0, 0}, {NaN, 0, 0}, false},          // a NaN distance is never equal
        {{5, 5, 5}, {-5, 5, 5}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << " " << c.b.y << " " << c.b.z;
        // Inequality has to be the exact opposite even for the NaN row, where == is false and !=
        // is true.
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    EXPECT_FLOAT_EQ(Vector3::EQUALITY_SQR_DISTANCE, 9.9999994e-11f);
    // Both axes add up: 1e-12 + 1e-12 = 2e-12, still under the tolerance.
    EXPECT_TRUE(Vector2(0, 0) == Vector2(0.000001f, 0.000001f));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(0.00001f, 0));
}

TEST(Vector3, EqualsIsExactAndTreatsNaNAsEqual)
{
    const Vector3 withNaN{NaN, 1, 2};
    // The same value gives opposite answers: Equals pairs NaN with NaN, but == measures a
    // distance, which is NaN and below nothing.
    EXPECT_TRUE(withNaN.Equals(withNaN));
    EXPECT_FALSE(withNaN == withNaN);
    // Zero and negative zero differ in their sign bit yet count as equal, so Equals compares
    // values, not bits.
    EXPECT_TRUE(Vector3(0.0f, 0, 0).Equals(Vector3(-0.0f, 0, 0)));
    // The next float after 1 is about 1.2e-7 higher. Squared that is about 1.4e-14, so == accepts
    // it and Equals does not.
    const float next = std::nextafter(1.0f, 2.0f);
    EXPECT_FALSE(Vector3(1, 1, 1).Equals(Vector3(next, 1, 1)));
    EXPECT_TRUE(Vector3(1, 1, 1) == Vector3(next, 1, 1));
    EXPECT_FALSE(Vector2(1, 1).Equals(Vector2(1, next)));
    EXPECT_TRUE(Vector2(NaN, NaN).Equals(Vector2(NaN, NaN)));
}

TEST(Vector3, NormalizedIsZeroAtOrBelowLengthOneHundredThousandth)
{
    struct Case { Vector3 v; Vector3 expected; };
    // The limit itself belongs to the zero side: length 0.00001 gives the zero vector, and
    // 0.000011 already gives a unit vector.
    const Case cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{0.00001f, 0, 0}, {0, 0, 0}},
        {{0.000009f, 0, 0}, {0, 0, 0}},
        {{0.000011f, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 n = c.v.Normalized();
        // Either comparison will do, so 3/5 and 4/5 may be off from 0.6 and 0.8 in the last bit.
        EXPECT_TRUE(n.Equals(c.expected) || n == c.expected) << c.v.x;
    }
    Vector3 v{0, -2, 0};
    // Normalize changes the vector in place, whereas Normalized above hands back a new one.
    v.Normalize();
    EXPECT_TRUE(v.Equals({0, -1, 0}));
    EXPECT_TRUE(Vector2(0.000005f, 0).Normalized().Equals(Vector2::Zero()));
    EXPECT_TRUE(Vector2(0, 7).Normalized().Equals(Vector2(0, 1)));
}

TEST(Vector3, BasicOperations)
{
    const Vector3 a{1, 2, 3}, b{4, -5, 6};
    EXPECT_TRUE((a + b).Equals({5, -3, 9}));
    EXPECT_TRUE((a - b).Equals({-3, 7, -3}));
    EXPECT_TRUE((-a).Equals({-1, -2, -3}));
    EXPECT_TRUE((a * 2.0f).Equals({2, 4, 6}));
    EXPECT_TRUE((2.0f * a).Equals({2, 4, 6}));
    EXPECT_TRUE((b / 2.0f).Equals({2, -2.5f, 3}));
    // 1*4 + 2*(-5) + 3*6 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 12.0f);
    // The order of operands fixes the sign; swapping them would give the opposite vector.
    EXPECT_TRUE(Vector3::Cross(Vector3::Right(), Vector3::Up()).Equals(Vector3::Forward()));
    EXPECT_TRUE(Vector3::Cross(Vector3::Up(), Vector3::Forward()).Equals(Vector3::Right()));
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).Magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).SqrMagnitude(), 169.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
    EXPECT_TRUE(Vector3::Scale(a, b).Equals({4, -10, 18}));
    EXPECT_TRUE(Vector3::Min(a, b).Equals({1, -5, 3}));
    EXPECT_TRUE(Vector3::Max(a, b).Equals({4, 2, 6}));
    // Lerp clamps its factor to 0..1, so 2 lands on b and -1 on a, while LerpUnclamped runs on
    // past the end.
    EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f).Equals(b));
    EXPECT_TRUE(Vector3::Lerp(a, b, -1.0f).Equals(a));
    EXPECT_TRUE(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f).Equals({5, 10, 15}));
    EXPECT_TRUE(Vector3::LerpUnclamped({0, 0, 0}, {1, 2, 3}, 2.0f).Equals({2, 4, 6}));
    // Going from 2D to 3D fills z with 0, and going back drops z.
    EXPECT_TRUE(Vector3(Vector2(1, 2)).Equals({1, 2, 0}));
    EXPECT_TRUE(static_cast<Vector2>(Vector3(1, 2, 3)).Equals({1, 2}));

    Vector3 c = a;
    EXPECT_FLOAT_EQ(c[2], 3.0f);
    // The index operator returns a reference, so writing element 1 changes y.
    c[1] = 9.0f;
    EXPECT_FLOAT_EQ(c.y, 9.0f);
    // 3 is the first index past z and -1 the first below x; both throw.
    EXPECT_THROW(c[3], ArgumentOutOfRangeException);
    EXPECT_THROW(Vector2()[-1], ArgumentOutOfRangeException);
}

TEST(Vector3, MoveTowardsAndClampMagnitude)
{
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f).Equals({3, 0, 0}));
    // The target is 5 away, so a step of 10 stops there, as does the next one of exactly 5.
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10.0f).Equals({3, 4, 0}));
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 5.0f).Equals({3, 4, 0}));
    // A negative step moves away.
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, -2.0f).Equals({-2, 0, 0}));
    EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {0, 10}, 4.0f).Equals({0, 4}));

    EXPECT_TRUE(Vector3::ClampMagnitude({3, 0, 4}, 10.0f).Equals({3, 0, 4}));
    // Length 5 is cut to 2.5, which halves each component.
    EXPECT_TRUE(Vector3::ClampMagnitude({3, 0, 4}, 2.5f) == Vector3(1.5f, 0, 2.0f));
    EXPECT_TRUE(Vector2::ClampMagnitude({0, -8}, 2.0f).Equals({0, -2}));
}

TEST(Vector3, AnglesAndProjections)
{
    struct Case { Vector3 from, to; float angle; };
    // Only direction counts, not length, and a zero vector gives 0 where a plain division by its
    // length would give NaN.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90.0f},
        {{1, 0, 0}, {1, 1, 0}, 45.0f},
        {{1, 0, 0}, {-2, 0, 0}, 180.0f},
        {{1, 0, 0}, {3, 0, 0}, 0.0f},
        {{0, 0, 0}, {1, 0, 0}, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);

    // The sign follows the cross product against the axis: x cross z is (0, -1, 0), opposite to
    // the axis, hence -90.
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({0, 1}, {1, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-4f);

    // The second vector need not have unit length: the dot product 8 over its squared length 4
    // gives 2, and 2 * (0, 2, 0) = (0, 4, 0).
    EXPECT_TRUE(Vector3::Project({3, 4, 5}, {0, 2, 0}).Equals({0, 4, 0}));
    // A zero direction projects to zero, so the plane form below returns its input unchanged.
    EXPECT_TRUE(Vector3::Project({3, 4, 5}, {0, 0, 0}).Equals({0, 0, 0}));
    EXPECT_TRUE(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}).Equals({3, 0, 5}));
    EXPECT_TRUE(Vector3::ProjectOnPlane({3, 4, 5}, {0, 0, 0}).Equals({3, 4, 5}));
    // The slide direction down a 45 degree slope.
    EXPECT_TRUE(Vector3::ProjectOnPlane({0, -1, 0}, Vector3(1, 1, 0).Normalized()).Normalized() ==
                Vector3(1, -1, 0).Normalized());
    EXPECT_TRUE(Vector3::Reflect({1, -1, 0}, {0, 1, 0}).Equals({1, 1, 0}));
    EXPECT_TRUE(Vector2::Reflect({1, -1}, {0, 1}).Equals({1, 1}));
    EXPECT_TRUE(Vector2::Perpendicular({1, 0}).Equals({0, 1}));
}

TEST(Vector3, SmoothDampApproachesWithoutOvershoot)
{
    // SmoothDamp reads and updates this velocity on each call, so it has to live across the loop
    // and belong to one motion only.
    Vector3 velocity;
    Vector3 position{0, 0, 0};
    const Vector3 target{10, 0, 0};
    float previous = 0.0f;
    // 200 steps of 1/60 s make 3.3 s, about eleven smoothing times, which is enough to settle
    // within the tolerance of ==.
    for (int i = 0; i < 200; ++i) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(position.x, previous);
        EXPECT_LE(position.x, 10.0f);
        previous = position.x;
    }
    EXPECT_TRUE(position == target);

    // maxSpeed limits how far one step may go.
    Vector3 v2;
    // The arguments after the velocity are smoothing time 1, speed limit 2 and time step 0.1, so
    // one step covers less than 2 * 0.1 = 0.2.
    Vector3 p = Vector3::SmoothDamp({0, 0, 0}, {100, 0, 0}, v2, 1.0f, 2.0f, 0.1f);
    EXPECT_LT(p.x, 0.2f);
    EXPECT_GT(p.x, 0.0f);

    // The scalar and 2D forms agree with the 3D one on a single axis.
    float fv = 0.0f;
    Vector2 v2d;
    Vector3 v3d;
    float f = Mathf::SmoothDamp(1.0f, 4.0f, fv, 0.5f, Mathf::Infinity, 0.02f);
    Vector2 p2 = Vector2::SmoothDamp({1, 0}, {4, 0}, v2d, 0.5f, Mathf::Infinity, 0.02f);
    // This overload takes no speed limit and has to match the others when theirs is infinite, in
    // velocity as well as position.
    Vector3 p3 = Vector3::SmoothDamp({1, 0, 0}, {4, 0, 0}, v3d, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(p2.x, f);
    EXPECT_FLOAT_EQ(p3.x, f);
    EXPECT_FLOAT_EQ(v3d.x, fv);
}
