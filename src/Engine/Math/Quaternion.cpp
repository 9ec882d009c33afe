/*
 * Builds rotations from angles, axes and directions, reads them back as Euler degrees and blends
 * between them. The direction and angle code works in double and rounds to float at the end, while
 * Normalize and the Lerp path work in float. LookRotation goes through FromBasis, or through
 * FromToRotation when the up vector gives no sideways direction. Slerp and RotateTowards both end
 * in SlerpUnclamped. Directions too short to use give identity instead of an error.
 */
#include "Engine/Math/Quaternion.h"

#include <cmath>

#include "Engine/Core/Exceptions.h"

namespace Engine {

namespace {

// Rotation internals run in double so conversions and round trips lose no more than the final rounding.
struct D3 {
    double x, y, z;
};

D3 ToD3(Vector3 v) { return {v.x, v.y, v.z}; }
double DDot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
D3 DCross(D3 a, D3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double DLength(D3 a) { return std::sqrt(DDot(a, a)); }
D3 Scaled(D3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }

// Scales to unit length before rounding to float. It divides by the length, so callers must not
// pass four zeros.
Quaternion ToQuaternion(double x, double y, double z, double w)
{
    double mag = std::sqrt(x * x + y * y + z * z + w * w);
    return {static_cast<float>(x / mag), static_cast<float>(y / mag), static_cast<float>(z / mag),
            static_cast<float>(w / mag)};
}

// Quaternion of an orthonormal basis given as the matrix columns right, up, forward.
Quaternion FromBasis(D3 r, D3 u, D3 f)
{
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    // Here s is four times w, so a positive trace keeps the divisor well away from zero. The
    // identity basis has trace 3, s = 4 and w = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        return ToQuaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
    }
    // With no positive trace w may be near zero, so the largest diagonal entry picks the component
    // to divide by instead. Half a turn about y has diagonal -1, 1, -1 and takes the m11 branch
    // with s = 4 and y = 1.
    if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return ToQuaternion(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    }
    if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return ToQuaternion((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
    }
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return ToQuaternion((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

// Moves an angle into roughly [0, 360) but lets tiny negatives stand, so rounding noise around
// zero does not jump to nearly 360. The margin is about 0.0057 degrees: -90 becomes 270, while
// -0.001 stays.
float MakePositive(float degrees)
{
    constexpr float negativeFlip = -0.0001f * Mathf::Rad2Deg;
    constexpr float positiveFlip = 360.0f + negativeFlip;
    if (degrees < negativeFlip) return degrees + 360.0f;
    if (degrees > positiveFlip) return degrees - 360.0f;
    return degrees;
}

} // namespace

float Quaternion::operator[](int index) const
{
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentOutOfRangeException("Invalid Quaternion index!");
    }
}

float& Quaternion::operator[](int index)
{
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentOutOfRangeException("Invalid Quaternion index!");
    }
}

// Compares components, not rotations: q and -q turn a vector the same way but are not equal here.
bool Quaternion::Equals(const Quaternion& other) const
{
    return Mathf::FloatEquals(x, other.x) && Mathf::FloatEquals(y, other.y) && Mathf::FloatEquals(z, other.z) &&
           Mathf::FloatEquals(w, other.w);
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    // q = qy * qx * qz, expanded.
    constexpr double halfDeg2Rad = 3.14159265358979323846 / 360.0;
    // Angles are in degrees and applied z first, then x, then y. Euler(90, 0, 0) gives x and w of
    // about 0.7071.
    double sx = std::sin(x * halfDeg2Rad), cx = std::cos(x * halfDeg2Rad);
    double sy = std::sin(y * halfDeg2Rad), cy = std::cos(y * halfDeg2Rad);
    double sz = std::sin(z * halfDeg2Rad), cz = std::cos(z * halfDeg2Rad);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const
{
    double qx = x, qy = y, qz = z, qw = w;
    double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // The negated test also catches a NaN length.
    if (!(norm > 0.0)) return Vector3::Zero();
    qx /= norm;
    qy /= norm;
    qz /= norm;
    qw /= norm;
    // The rotation matrix R = Ry * Rx * Rz; only the entries needed for z-x-y angles.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    constexpr double rad2Deg = 180.0 / 3.14159265358979323846;
    // This root is never negative, so x comes back within 90 degrees of level. Euler(100, 0, 0)
    // therefore reads back as about (80, 180, 180), which is the same rotation.
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ex = std::atan2(-m12, cosX);
    double ey, ez;
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        ey = std::atan2(-m20, m00);
        // Only the combined turn can be recovered here: Euler(90, 30, 10) reads back as about (90,
        // 20, 0).
        ez = 0.0;
    }
    return {MakePositive(static_cast<float>(ex * rad2Deg)), MakePositive(static_cast<float>(ey * rad2Deg)),
            MakePositive(static_cast<float>(ez * rad2Deg))};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    D3 a = ToD3(axis);
    double len = DLength(a);
    // The axis may have any length above this limit, since it is normalised next.
    if (len <= 1e-5) return Identity();
    a = Scaled(a, 1.0 / len);
    double half = static_cast<double>(angle) * (3.14159265358979323846 / 360.0);
    double s = std::sin(half);
    // Uses the half angle, so 90 degrees about y gives y and w of about 0.7071, and 360 degrees
    // gives w = -1 rather than identity.
    return {static_cast<float>(a.x * s), static_cast<float>(a.y * s), static_cast<float>(a.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards)
{
    D3 f = ToD3(forward);
    double fLen = DLength(f);
    if (fLen <= 1e-5) return Identity();
    f = Scaled(f, 1.0 / fLen);
    // The operand order matters: up (y) cross forward (z) gives right (x), and swapping them would
    // mirror the basis.
    D3 r = DCross(ToD3(upwards), f);
    double rLen = DLength(r);
    // Upwards is zero or parallel to forward, so it cannot fix the roll; any rotation that takes
    // the forward axis onto the direction will do.
    if (rLen <= 1e-6) return FromToRotation(Vector3::Forward(), forward);
    r = Scaled(r, 1.0 / rLen);
    // Already unit length, because f and r are perpendicular unit vectors.
    D3 u = DCross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection)
{
    D3 a = ToD3(fromDirection);
    D3 b = ToD3(toDirection);
    double aLen = DLength(a), bLen = DLength(b);
    if (aLen <= 1e-5 || bLen <= 1e-5) return Identity();
    a = Scaled(a, 1.0 / aLen);
    b = Scaled(b, 1.0 / bLen);
    double d = DDot(a, b);
    // Near opposite directions both the cross product and 1 + d vanish, leaving nothing to
    // normalise below.
    if (d < -1.0 + 1e-6) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        D3 axis = DCross(a, D3{1.0, 0.0, 0.0});
        // The first cross product is zero when `from` lies along x, so y is tried instead.
        if (DLength(axis) < 1e-6) axis = DCross(a, D3{0.0, 1.0, 0.0});
        axis = Scaled(axis, 1.0 / DLength(axis));
        return {static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z), 0.0f};
    }
    D3 c = DCross(a, b);
    // The cross product has length sin and w is 1 + cos, which normalises to the half-angle form
    // without trigonometry. At 90 degrees both are 1 and become 0.7071.
    return ToQuaternion(c.x, c.y, c.z, 1.0 + d);
}

Quaternion Quaternion::Normalize(Quaternion q)
{
    float mag = Mathf::Sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this is true only for a length of exactly zero.
    if (mag < Mathf::Epsilon) return Identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    double dot = ax * bx + ay * by + az * bz + aw * bw;
    if (dot < 0.0) {
        // The shorter arc.
        dot = -dot;
        // Negating all four components keeps the rotation but brings b onto the same side as a.
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
    }
    // Rounding can push the dot product of unit quaternions just above 1, where acos would return
    // NaN.
    double theta = std::acos(dot < 1.0 ? dot : 1.0);
    double sinTheta = std::sin(theta);
    // Nearly equal inputs would divide by almost zero, so they are blended linearly and
    // normalised.
    if (sinTheta < 1e-6) {
        double wa = 1.0 - t, wb = t;
        return ToQuaternion(ax * wa + bx * wb, ay * wa + by * wb, az * wa + bz * wb, aw * wa + bw * wb);
    }
    // At t = 0 and t = 1 the weights are exactly 1 and 0, so the ends come back unchanged.
    double wa = std::sin((1.0 - t) * theta) / sinTheta;
    // These weights preserve unit length only for unit inputs; the result is not normalised.
    double wb = std::sin(t * theta) / sinTheta;
    return {static_cast<float>(ax * wa + bx * wb), static_cast<float>(ay * wa + by * wb),
            static_cast<float>(az * wa + bz * wb), static_cast<float>(aw * wa + bw * wb)};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // Negating b's weight takes the shorter arc, as flipping b does in SlerpUnclamped.
    float s = Dot(a, b) >= 0.0f ? t : -t;
    float u = 1.0f - t;
    return Normalize({a.x * u + b.x * s, a.y * u + b.y * s, a.z * u + b.z * s, a.w * u + b.w * s});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target.
    if (angle == 0.0f) return to;
    // With 90 degrees left and a step of 30, t is 1/3. The cap at 1 stops at the target, while a
    // negative step turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The absolute dot makes q and -q count as equal, so the result lies in 0 to 180 degrees.
    // Nearly equal rotations give exactly 0, which RotateTowards tests for.
    return dot > EQUALITY_DOT ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

} // namespace Engine
