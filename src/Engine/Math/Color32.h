/*
 * Packs a colour into four bytes and converts to and from the float Color. Both conversions are
 * explicit because packing loses range and precision.
 */
#pragma once

#include <cstdint>

#include "Engine/Math/Color.h"

namespace Engine {

// An RGBA colour of bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], scaled by 255 and rounded (halves to even).
    explicit Color32(Color c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a))
    {
    }
    // Dividing by a float avoids integer division; 255 gives exactly 1 and 128 gives about 0.502.
    explicit constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool Equals(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

private:
    static std::uint8_t ToByte(float channel)
    {
        // Clamping comes first so the product fits a byte; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.Equals(y); }

} // namespace Engine
