/*
 * Provides an integer 3D vector for exact component arithmetic, with conversions to and from the
 * float Vector3. Sums, differences and products go through the Wrap helpers of Mathf::Detail,
 * because plain signed overflow is undefined behaviour in C++. Lengths and distances leave
 * integers and are computed in double before being narrowed to float. Conversion to Vector3 is
 * explicit, and the way back needs a choice of rounding, floor or ceiling.
 */
#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A 3D vector of 32-bit ints; arithmetic wraps around on overflow.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    explicit constexpr operator Vector3() const
    {
        // Floats hold 24 significant bits, so components beyond 16777216 may be rounded: 16777217
        // becomes 16777216.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // The sum stays in int and wraps: (65536, 0, 0) gives 2^32, which wraps to 0. Comparisons of
    // squared lengths hold only while the true sum fits in an int.
    constexpr int SqrMagnitude() const
    {
        using namespace Mathf::Detail;
        return WrapAdd(WrapAdd(WrapMul(x, x), WrapMul(y, y)), WrapMul(z, z));
    }
    float Magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitude()))); }
    constexpr bool Equals(const Vector3Int& o) const { return x == o.x && y == o.y && z == o.z; }

    static float Distance(Vector3Int a, Vector3Int b)
    {
        // Widening the first operand makes the subtraction happen in double, so components at
        // opposite ends of the int range do not overflow.
        double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
               dz = static_cast<double>(a.z) - b.z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b)
    {
        // Works per component, so the result may equal neither input: (1,5,0) and (3,2,0) give
        // (1,2,0).
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b)
    {
        using namespace Mathf::Detail;
        return {WrapMul(a.x, b.x), WrapMul(a.y, b.y), WrapMul(a.z, b.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)}; }
    static Vector3Int FloorToInt(Vector3 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)}; }
    static Vector3Int CeilToInt(Vector3 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)}; }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b)
{
    using namespace Mathf::Detail;
    return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b)
{
    using namespace Mathf::Detail;
    return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a)
{
    using namespace Mathf::Detail;
    // The lowest int has no positive counterpart and wraps back to itself.
    return {WrapNeg(a.x), WrapNeg(a.y), WrapNeg(a.z)};
}
constexpr Vector3Int operator*(Vector3Int a, int d)
{
    using namespace Mathf::Detail;
    return {WrapMul(a.x, d), WrapMul(a.y, d), WrapMul(a.z, d)};
}
constexpr Vector3Int operator*(int d, Vector3Int a) { return a * d; }
// Exact, unlike the tolerance-based == of Vector3, and the same test as Equals.
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

} // namespace Engine
