/*
 * Computes eased progress with one closed formula per curve and converts eases to and from names
 * and numbers. Evaluate keeps no state: its switch works a curve out in place or calls the bounce
 * and elastic helpers above it. Apart from the sine one, the in-out curves double t, play the in
 * shape over the first half and a shifted out shape over the second, and meet at 0.5. The
 * conversions share one name table, whose size also bounds the valid numbers.
 */
#include "Engine/Tweens/Eases.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_IN_OUT_PERIOD = 0.45f;
// Back's overshoot scaled for the in-out curve.
constexpr float BACK_IN_OUT_OVERSHOOT = Eases::BACK_OVERSHOOT * 1.525f;

// Four parabolas share the factor 7.5625 = 2.75 * 2.75, each shifted to its own low point. The
// added constants make neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 1 and the
// second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75. Changing one constant alone opens a
// jump.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float Elastic(float t, float period) { // the rising oscillation of the in curve, t <= 0
    // A quarter period of shift puts the sine at -1 for t = 0, so callers negate the result to
    // arrive at +1.
    const float s = period / 4.0f;
    return std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TWO_PI / period);
}

// The position in the table is the enum's number, so the order must follow Ease. With the size
// fixed at 32, a dropped entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, 32> NAMES = {
    "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",      "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",    "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",     "OutExpo",   "InOutExpo",   "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",   "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce"};

} // namespace

float Eases::Evaluate(Ease ease, float t) {
    const float s = BACK_OVERSHOOT;
    switch (ease) {
    case Ease::Unset:
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine: return std::sin(t * HALF_PI);
    case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t;
        // For t = 0.75 the doubled 1.5 becomes 0.5 here and gives -0.5 * (0.5 * -1.5 - 1) = 0.875,
        // the mirror of 0.125 at t = 0.25.
        t -= 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t;
        t -= 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t * t;
        t -= 2.0f;
        return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * t * t * t * t * t;
        t -= 2.0f;
        return 0.5f * (t * t * t * t * t + 2.0f);
    // The power alone would start at 2^-10, about 0.001, so the exact test is what makes the curve
    // begin at 0.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f) return 0.0f;
        if (t == 1.0f) return 1.0f;
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    // The circular curves need t within [0, 1]; beyond it the root's argument can turn negative
    // and the result is NaN.
    case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
        t *= 2.0f;
        if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
        t -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InElastic:
        // The formula misses 0 slightly at the start (about -0.0005), so both ends are returned
        // exactly.
        if (t == 0.0f || t == 1.0f) return t;
        return -Elastic(t - 1.0f, ELASTIC_PERIOD);
    case Ease::OutElastic:
        if (t == 0.0f || t == 1.0f) return t;
        return std::pow(2.0f, -10.0f * t) * std::sin((t - ELASTIC_PERIOD / 4.0f) * TWO_PI / ELASTIC_PERIOD) + 1.0f;
    case Ease::InOutElastic:
        if (t == 0.0f || t == 1.0f) return t;
        t *= 2.0f;
        if (t < 1.0f) return -0.5f * Elastic(t - 1.0f, ELASTIC_IN_OUT_PERIOD);
        t -= 1.0f;
        return 0.5f * std::pow(2.0f, -10.0f * t) *
                   std::sin((t - ELASTIC_IN_OUT_PERIOD / 4.0f) * TWO_PI / ELASTIC_IN_OUT_PERIOD) +
               1.0f;
    // Dips below 0 before it rises: t = 0.5 gives 0.25 * (2.70158 * 0.5 - 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: t -= 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack: {
        const float b = BACK_IN_OUT_OVERSHOOT;
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * (t * t * ((b + 1.0f) * t - b));
        t -= 2.0f;
        return 0.5f * (t * t * ((b + 1.0f) * t + b) + 2.0f);
    }
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
        return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    return t;
}

std::optional<Ease> Eases::FromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view Eases::Name(Ease ease) {
    const int number = static_cast<int>(ease);
    if (number < 0 || number >= static_cast<int>(NAMES.size())) return {};
    return NAMES[static_cast<std::size_t>(number)];
}

std::optional<Ease> Eases::FromNumber(int number) {
    if (number < 0 || number >= static_cast<int>(NAMES.size())) return std::nullopt;
    return static_cast<Ease>(number);
}

} // namespace Engine
