/*
 * Provides a four-component float vector with the same conventions as Vector3: value semantics,
 * component-wise operators and two kinds of equality. The == operator tolerates small differences,
 * while Equals compares components for use as a value key. Lengths, distances and normalisation
 * share one path through SqrMagnitude and Magnitude, and Lerp clamps its factor before handing
 * over to LerpUnclamped.
 */
#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A 4D vector of single-precision floats.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Kept squared so that == needs no square root; it stands for a distance of 1e-5.
    static constexpr float EQUALITY_SQR_DISTANCE = 1e-5f * 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // The added w is 0; a caller who needs another w must use the four-float constructor.
    explicit constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit vector, or zero when the length is 1e-5 or less.
    Vector4 Normalized() const
    {
        float mag = Magnitude();
        // The threshold keeps very short vectors from being blown up into unit vectors made mostly
        // of rounding error, and prevents division by zero.
        if (mag > 1e-5f) return {x / mag, y / mag, z / mag, w / mag};
        return Zero();
    }

    // Member-wise exact equality as a value comparer needs it: NaN equals NaN, +0 equals -0.
    bool Equals(const Vector4& o) const
    {
        return Mathf::FloatEquals(x, o.x) && Mathf::FloatEquals(y, o.y) && Mathf::FloatEquals(z, o.z) &&
               Mathf::FloatEquals(w, o.w);
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.Magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t)
    {
        // Values of t outside 0..1 extrapolate: from 2 to 6 with t = 1.5 gives 8.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
// There is no check for zero; d = 0 gives infinities or NaN under IEEE rules.
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }

// Approximate: equal when the squared distance is below EQUALITY_SQR_DISTANCE.
constexpr bool operator==(Vector4 a, Vector4 b)
{
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
    // A NaN makes the comparison false, and so do equal infinities, since their difference is NaN.
    // The relation is not transitive: x values 0, 0.8e-5 and 1.6e-5 match pairwise in sequence,
    // but the first and last do not.
    return dx * dx + dy * dy + dz * dz + dw * dw < Vector4::EQUALITY_SQR_DISTANCE;
}

} // namespace Engine
