/*
 * Fixes the conventions of the quaternion type: the order in which Euler angles apply, the range
 * they read back in, how equality treats negated values, and what degenerate input gives. Results
 * are mostly judged by rotating a known axis or by comparing rotations, since two quaternions of
 * opposite sign turn a vector alike. The two helpers at the top supply those tolerant comparisons.
 * Angles are in degrees.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Quaternion.h"

using namespace Engine;

namespace {

// Compares each component on its own, as plain numbers: 359.9999 is not near 0 here. A NaN
// component makes it false, and a tolerance of 0 asks for equal values.
bool Near(Vector3 a, Vector3 b, float tol = 1e-4f)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// The absolute value makes q and -q count as the same rotation. Both inputs should have unit
// length; the threshold then allows about half a degree between them.
bool SameRotation(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 0.99999f; }

} // namespace

TEST(Quaternion, EulerRotatesAboutZThenXThenY)
{
    struct Case { Vector3 euler; Vector3 in; Vector3 out; };
    // Take {90, 90, 0} on forward: x turns it down, and y leaves down alone. With y first, forward
    // would become right, which x leaves alone.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        // Each pair tells the order apart: another order would give a different result.
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
    };
    for (const auto& c : cases) {
        Vector3 out = Quaternion::Euler(c.euler) * c.in;
        EXPECT_TRUE(Near(out, c.out)) << c.euler.x << "," << c.euler.y << "," << c.euler.z << " -> " << out.x << ","
                                      << out.y << "," << out.z;
    }
    // The same as composing single-axis rotations y * x * z.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                          Quaternion::AngleAxis(50, Vector3::Forward());
    // Euler takes its arguments as x, y, z, while the product reads y * x * z because the
    // rightmost factor acts on a vector first.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), composed));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360)
{
    struct Case { Vector3 in; Vector3 out; };
    // Negative angles and those past a full turn come back wrapped, so -30 reads as 330 and 370 as
    // 10.
    const Case cases[] = {
        {{30, 40, 50}, {30, 40, 50}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, -40, -50}, {330, 320, 310}},
        {{10, 370, 0}, {10, 10, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        {{45, 270, 315}, {45, 270, 315}},
        // Beyond 90 degrees of pitch the same rotation reads back with x mirrored.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(Near(e, c.out, 2e-3f)) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LT(e.x, 360.0f);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LT(e.y, 360.0f);
    }
    // Straight down: the twist goes into y.
    Vector3 gimbal = Quaternion::Euler(90, 30, 20).EulerAngles();
    EXPECT_NEAR(gimbal.x, 90.0f, 1e-2f);
    // At 90 degrees of pitch, y and z turn about the same line and only their difference, 30 - 20
    // = 10, is determined. The angles need not match the input, so the rotations are compared
    // instead.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(gimbal), Quaternion::Euler(90, 30, 20)));
    // A tolerance of 0 means identity must read back as zeros, without rounding noise.
    EXPECT_TRUE(Near(Quaternion::Identity().EulerAngles(), {0, 0, 0}, 0.0f));
}

TEST(Quaternion, LookRotation)
{
    struct Case { Vector3 forward; Vector3 up; };
    // The vectors are not all unit length, and up is not always perpendicular to forward.
    // LookRotation has to cope with both.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
        {{1, 2, 3}, {0, 1, 0}},  {{0, -1, 1}, {0, 1, 0}}, {{1, 1, 0}, {0, 0, 1}},  {{0.3f, -0.2f, -5}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The result has unit length whatever the length of forward.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
        // Up stays in the plane of forward and the requested up, on its side.
        Vector3 up = q * Vector3::Up();
        // The cross product is normal to the plane of forward and up, so a dot of 0 puts the
        // rotated up in that plane. The positive dot below then rules out the upside-down
        // solution.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.forward, c.up).Normalized()), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    }
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Forward()).Equals(Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    // A zero forward has no direction and gives identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()).Equals(Quaternion::Identity()));
    // Up parallel to forward still looks along forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(Quaternion, EqualityUsesDotAndNegationIsUnequal)
{
    const Quaternion id = Quaternion::Identity();
    EXPECT_TRUE(id == Quaternion(0, 0, 0, 1));
    // The negated value is the same rotation, but its dot with identity is -1, so both == and
    // Equals say no. Use the absolute dot or Angle to compare rotations.
    EXPECT_FALSE(id == Quaternion(0, 0, 0, -1));
    EXPECT_FALSE(Quaternion(0, 0, 0, -1).Equals(id));
    EXPECT_TRUE(id == Quaternion::Euler(0, 0.1f, 0));   // dot 0.9999999996
    // The dot of identity with a turn by d is cos(d / 2); for 0.2 degrees that is about 0.9999985,
    // under EQUALITY_DOT.
    EXPECT_FALSE(id == Quaternion::Euler(0, 0.2f, 0));  // dot just below 0.999999 ... threshold
    // A default-constructed quaternion is not the identity.
    EXPECT_FALSE(id == Quaternion());
    EXPECT_FLOAT_EQ(Quaternion::EQUALITY_DOT, 0.99999899f);
    EXPECT_TRUE(Quaternion(1, 2, 3, 4).Equals(Quaternion(1, 2, 3, 4)));
    // The last component is the next float above 4, so Equals has no tolerance. It also works on
    // values that are not unit length, as here.
    EXPECT_FALSE(Quaternion(1, 2, 3, 4).Equals(Quaternion(1, 2, 3, 4.0000005f)));
}

TEST(Quaternion, SlerpClampsAndTakesTheShortArc)
{
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    // Factors at or below 0 give the start value exactly, while the far end is only compared
    // through the tolerant ==.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.0f).Equals(a));
    EXPECT_TRUE(Quaternion::Slerp(a, b, -3.0f).Equals(a));
    EXPECT_TRUE(Quaternion::Slerp(a, b, 1.0f) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 7.0f) == b);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().y, 55.0f, 1e-3f);
    // The turn from 10 to 100 is 90 degrees: a factor of 2 gives 10 + 180 = 190, and -0.5 gives 10
    // - 45 = -35, read back as 325.
    EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, 2.0f).EulerAngles().y, 190.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, -0.5f).EulerAngles().y, 325.0f, 1e-3f);
    // 350 degrees is the same as -10: half-way between 10 and 350 is 0, not 180.
    Vector3 mid = Quaternion::Slerp(a, Quaternion::Euler(0, 350, 0), 0.5f).EulerAngles();
    // An angle of about 0 can read back from either side of the wrap, so both ends are accepted.
    EXPECT_TRUE(mid.y < 0.01f || mid.y > 359.99f) << mid.y;
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).EulerAngles().y, 55.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 5.0f) == b);
}

TEST(Quaternion, AxisRotationsAndInverse)
{
    // The axis has length 2; AngleAxis must normalise it, or the result would not be a pure
    // rotation.
    const Quaternion q = Quaternion::AngleAxis(90, {0, 2, 0});
    EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::Zero()).Equals(Quaternion::Identity()));
    EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * Vector3::Right(), Vector3::Forward()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    // Angle ignores the sign of a quaternion, so q and -q are 0 degrees apart.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f, 1e-3f);

    struct Case { Vector3 from, to; };
    // The opposite pairs are the hard ones: their cross product is zero, so it gives no axis and a
    // perpendicular one must be picked. The last pair differs only in length and needs no turn.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}}, {{1, 2, 3}, {-3, 0.5f, 2}},
        {{0, 0, 2}, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        Quaternion r = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(r * c.from.Normalized(), c.to.Normalized())) << c.to.x;
        EXPECT_NEAR(Quaternion::Dot(r, r), 1.0f, 1e-5f);
    }

    Quaternion turned = Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 30.0f);
    EXPECT_NEAR(turned.EulerAngles().y, 30.0f, 1e-3f);
    // The target is 20 degrees away and the step allows 30; the result stops at the target.
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 20, 0), 30.0f) ==
                Quaternion::Euler(0, 20, 0));

    // A zero quaternion cannot be scaled to unit length, so identity is returned.
    EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 0)).Equals(Quaternion::Identity()));
    EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 3)).Equals(Quaternion::Identity()));
}
