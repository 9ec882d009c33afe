#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// A rotation as a unit quaternion of single-precision floats (x, y, z vector part, w scalar part).
// A default-constructed quaternion is (0, 0, 0, 0), not the identity.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Two rotations compare equal when their dot product exceeds this (1 - 1e-6 in single precision).
    static constexpr float EQUALITY_DOT = 1.0f - 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Checked component access (0..3); throws ArgumentOutOfRangeException otherwise.
    float operator[](int index) const;
    float& operator[](int index);

    // Member-wise exact equality as a value comparer needs it: NaN equals NaN, +0 equals -0.
    bool Equals(const Quaternion& other) const;

    // Dot product summed in the order ((x + y) + z) + w.
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Degrees; rotates about z first, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler angles in degrees (z, then x, then y), each made positive: a value below -0.0057 degrees gets
    // 360 added, one above 359.9943 gets 360 taken off.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // Rotation of `angle` degrees about `axis`; the identity when the axis is zero.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Rotation whose forward (z) looks along `forward` and whose up lies in the plane of forward and `upwards`.
    // A zero forward gives the identity; an up parallel to forward picks a perpendicular up.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    // The conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Unit quaternion; the identity when the length is below the smallest positive float.
    static Quaternion Normalize(Quaternion q);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; Lerp clamps t to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta degrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Angle in degrees between two rotations; 0 when they compare equal.
    static float Angle(Quaternion a, Quaternion b);
};

constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs)
{
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

constexpr Vector3 operator*(Quaternion rotation, Vector3 point)
{
    float x = rotation.x * 2.0f;
    float y = rotation.y * 2.0f;
    float z = rotation.z * 2.0f;
    float xx = rotation.x * x;
    float yy = rotation.y * y;
    float zz = rotation.z * z;
    float xy = rotation.x * y;
    float xz = rotation.x * z;
    float yz = rotation.y * z;
    float wx = rotation.w * x;
    float wy = rotation.w * y;
    float wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

constexpr Quaternion& operator*=(Quaternion& lhs, Quaternion rhs) { return lhs = lhs * rhs; }

// Approximate: the same rotation within EQUALITY_DOT; q and -q compare unequal.
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > Quaternion::EQUALITY_DOT; }

} // namespace Engine
