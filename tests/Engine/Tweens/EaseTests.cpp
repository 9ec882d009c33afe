/*
 * Checks the easing curves against fixed values, then their end points, the fallback for Unset,
 * and the lookups by name and number. The loops walk the enum by number, so they rely on its
 * values running without gaps from 0 to InOutBounce.
 */
#include <gtest/gtest.h>

#include "Engine/Tweens/Eases.h"

namespace {

using Engine::Ease;
using Engine::Eases;

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(Eases, SamplePoints) {
    // At 0.5 an In curve and its Out partner add up to 1, as with InQuad 0.25 and OutQuad 0.75.
    // Many InOut values at 0.25 are half the In value at 0.5: InOutCubic gives 0.125 / 2 = 0.0625.
    // InOutBack does not follow this, so its value can't be derived from InBack that way. Back and
    // Elastic leave the 0 to 1 range, so results must not be clamped.
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.25f, 0.14644662f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.75f, 0.93301270f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(Eases::Evaluate(s.ease, s.t), s.expected, 2e-6f) << Eases::Name(s.ease) << " at " << s.t;
}

TEST(Eases, EveryCurveRunsFromZeroToOne) {
    // A curve added after InOutBounce is skipped until this bound moves, here and in the round
    // trip below.
    for (int n = 0; n <= static_cast<int>(Ease::InOutBounce); ++n) {
        const Ease ease = static_cast<Ease>(n);
        EXPECT_NEAR(Eases::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << Eases::Name(ease);
        EXPECT_NEAR(Eases::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << Eases::Name(ease);
    }
}

TEST(Eases, UnsetIsTheDefaultOutQuad) {
    // Compared exactly, without a tolerance, since Unset must give the very same value as OutQuad.
    for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_EQ(Eases::Evaluate(Ease::Unset, t), Eases::Evaluate(Ease::OutQuad, t));
}

TEST(Eases, NamesAndNumbers) {
    EXPECT_EQ(Eases::FromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(Eases::FromName("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(Eases::FromName("outback"), std::nullopt);
    EXPECT_EQ(Eases::FromName("Flash"), std::nullopt);
    EXPECT_EQ(Eases::Name(Ease::Linear), "Linear");
    // A value outside the enum gives an empty name, so callers can print it without checking
    // first.
    EXPECT_EQ(Eases::Name(static_cast<Ease>(99)), "");
    EXPECT_EQ(Eases::FromNumber(1), Ease::Linear);
    EXPECT_EQ(Eases::FromNumber(6), Ease::OutQuad);
    EXPECT_EQ(Eases::FromNumber(27), Ease::OutBack);
    EXPECT_EQ(Eases::FromNumber(32), std::nullopt);
    EXPECT_EQ(Eases::FromNumber(-1), std::nullopt);
    // The round trip also catches two curves sharing a name, since the lookup could return only
    // one of them.
    for (int n = 0; n <= static_cast<int>(Ease::InOutBounce); ++n)
        EXPECT_EQ(Eases::FromName(Eases::Name(static_cast<Ease>(n))), static_cast<Ease>(n));
}

} // namespace
