/*
 * Implements the longer Vector3 operations: checked component access, bounded movement, angles,
 * projection, reflection and damped following. The static functions keep no state; SmoothDamp
 * hands its velocity back through a reference that the caller must keep between calls. Steps that
 * divide by a vector's length test it first, so zero vectors give a defined result. SignedAngle
 * builds on Angle and takes just the sign from the cross product.
 */
#include "Engine/Math/Vector3.h"

#include "Engine/Core/Exceptions.h"

namespace Engine {

float Vector3::operator[](int index) const
{
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw ArgumentOutOfRangeException("Invalid Vector3 index!");
    }
}

float& Vector3::operator[](int index)
{
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw ArgumentOutOfRangeException("Invalid Vector3 index!");
    }
}

bool Vector3::Equals(const Vector3& other) const
{
    return Mathf::FloatEquals(x, other.x) && Mathf::FloatEquals(y, other.y) && Mathf::FloatEquals(z, other.z);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    float dx = target.x - current.x;
    float dy = target.y - current.y;
    float dz = target.z - current.z;
    float sqDist = dx * dx + dy * dy + dz * dz;
    // The zero test prevents a division by zero below. A negative maxDistanceDelta fails the range
    // test and moves away from target. From (0,0,0) to (3,4,0) with 2, dist is 5 and the result is
    // (1.2, 1.6, 0).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqDist);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
            current.z + dz / dist * maxDistanceDelta};
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength)
{
    float sqrMag = vector.SqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        float mag = Mathf::Sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
    }
    return vector;
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where the arc cosine is
    // undefined.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    float unsignedAngle = Angle(from, to);
    Vector3 cross = Cross(from, to);
    return unsignedAngle * Mathf::Sign(Dot(axis, cross));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal)
{
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return Zero();
    float dot = Dot(vector, onNormal);
    // Dividing by the squared length lets onNormal have any length: (2,3,0) on (0,2,0) has dot 6
    // and sqrMag 4, so y = 2 * 6 / 4 = 3.
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal)
{
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    float dot = Dot(vector, planeNormal);
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal)
{
    // The factor is right for a unit normal, which the caller must supply: (1,-1,0) on (0,1,0)
    // gives factor 2 and (1,1,0).
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without an exponential call: x = 1 gives 1 / 2.715, about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    Vector3 originalTo = target;

    // The change is limited in length, not per component.
    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqDist = change.SqrMagnitude();
    // An infinite maxSpeed makes this limit infinite, so the test fails and nothing is clamped.
    if (sqDist > maxChangeSq) {
        float mag = Mathf::Sqrt(sqDist);
        change = {change.x / mag * maxChange, change.y / mag * maxChange, change.z / mag * maxChange};
    }
    // Once change is clamped, the spring pulls towards this nearer point; originalTo keeps the
    // real target for the overshoot test.
    target = current - change;

    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;

    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

} // namespace Engine
