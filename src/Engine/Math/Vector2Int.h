/*
 * Provides an integer vector whose operators and Scale go through the wrapping helpers of Mathf,
 * so overflow follows their rule rather than being undefined. Conversion to Vector2 is explicit,
 * while the rounding functions lead back from floats to ints.
 */
#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

// A 2D vector of 32-bit ints; arithmetic wraps around on overflow.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Explicit because it can lose precision: a float cannot hold every int beyond 2^24, so
    // 16777217 becomes 16777216.
    explicit constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Wraps like the other arithmetic, so it suits only vectors whose squared length fits an int:
    // (65536, 0) gives 0.
    constexpr int SqrMagnitude() const { return Mathf::Detail::WrapAdd(Mathf::Detail::WrapMul(x, x), Mathf::Detail::WrapMul(y, y)); }
    float Magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitude()))); }
    constexpr bool Equals(const Vector2Int& o) const { return x == o.x && y == o.y; }

    static float Distance(Vector2Int a, Vector2Int b)
    {
        // Subtracts in double, so components far apart do not wrap as they would with operator-.
        double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b)
    {
        return {Mathf::Detail::WrapMul(a.x, b.x), Mathf::Detail::WrapMul(a.y, b.y)};
    }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Floor goes towards negative infinity, not zero: -1.5 becomes -2, where CeilToInt gives -1.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b)
{
    return {Mathf::Detail::WrapAdd(a.x, b.x), Mathf::Detail::WrapAdd(a.y, b.y)};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b)
{
    return {Mathf::Detail::WrapSub(a.x, b.x), Mathf::Detail::WrapSub(a.y, b.y)};
}
// The lowest int has no positive counterpart, so wrapping negation leaves it unchanged.
constexpr Vector2Int operator-(Vector2Int a) { return {Mathf::Detail::WrapNeg(a.x), Mathf::Detail::WrapNeg(a.y)}; }
constexpr Vector2Int operator*(Vector2Int a, int d) { return {Mathf::Detail::WrapMul(a.x, d), Mathf::Detail::WrapMul(a.y, d)}; }
constexpr Vector2Int operator*(int d, Vector2Int a) { return a * d; }
// Exact, unlike the approximate comparison of Vector2, so vectors one unit apart are never equal.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }

} // namespace Engine
