/*
 * Holds a colour as four floats with the arithmetic to mix and scale it. Alpha takes part in every
 * operator like the other channels, and no operation clamps its result, so sums and scaled colours
 * may leave [0, 1]. Equals is the exact comparison, while == converts both sides to Vector4 and
 * takes over its tolerance.
 */
#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

// A linear RGBA colour of single-precision floats, usually in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Gives transparent black with alpha 0, whereas the constructor below makes a colour opaque
    // when alpha is left out.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the pure mix of red and green: green is slightly below 1 and blue slightly above 0.
    static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Member-wise exact equality as a value comparer needs it: NaN equals NaN, +0 equals -0.
    bool Equals(const Color& o) const
    {
        return Mathf::FloatEquals(r, o.r) && Mathf::FloatEquals(g, o.g) && Mathf::FloatEquals(b, o.b) &&
               Mathf::FloatEquals(a, o.a);
    }

    static constexpr Color LerpUnclamped(Color x, Color y, float t)
    {
        // A t outside [0, 1] extrapolates: from 0.2 to 0.6, t = 2 gives 1.0.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
};

// Adding two opaque colours gives alpha 2, so clamp afterwards where a channel must stay in range.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel, as for a tint: white leaves the other colour unchanged, and alpha 0.5 times
// 0.5 gives 0.25.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return x * d; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }

// Approximate, as 4D vectors compare.
constexpr bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }

} // namespace Engine
