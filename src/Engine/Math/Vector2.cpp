/*
 * Implements the Vector2 operations too long for the header: checked access, stepping and
 * smoothing towards a target, length limiting, reflection and angles. They work on copies of their
 * vectors; SmoothDamp alone also writes back through a parameter, the velocity that the caller
 * must keep from one call to the next.
 */
#include "Engine/Math/Vector2.h"

#include "Engine/Core/Exceptions.h"

namespace Engine {

float Vector2::operator[](int index) const
{
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRangeException("Invalid Vector2 index!");
    }
}

float& Vector2::operator[](int index)
{
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRangeException("Invalid Vector2 index!");
    }
}

bool Vector2::Equals(const Vector2& other) const
{
    return Mathf::FloatEquals(x, other.x) && Mathf::FloatEquals(y, other.y);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    float dx = target.x - current.x;
    float dy = target.y - current.y;
    float sqDist = dx * dx + dy * dy;
    // The zero test also prevents a division by zero below. A negative delta skips the arrival
    // test and moves away from the target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqDist);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength)
{
    float sqrMag = vector.SqrMagnitude();
    // Comparing squares saves the root for vectors already short enough. (3, 4) limited to 2.5 has
    // length 5 and becomes (1.5, 2).
    if (sqrMag > maxLength * maxLength) {
        float mag = Mathf::Sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength};
    }
    return vector;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal)
{
    // Mirrors correctly only for a unit normal: (1, -1) against (0, 1) gives factor 2 and result
    // (1, 1).
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where the arc cosine is
    // undefined.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    float unsignedAngle = Angle(from, to);
    // The 2D cross product gives the side: from (1, 0) to (0, 1) it is 1, so the angle is +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    Vector2 originalTo = target;

    // The change is limited in length, not per component.
    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqDist = changeX * changeX + changeY * changeY;
    if (sqDist > maxChangeSq) {
        float mag = Mathf::Sqrt(sqDist);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
    }
    // Target becomes the end of the limited change; originalTo keeps the real one for the
    // overshoot test.
    target.x = current.x - changeX;
    target.y = current.y - changeY;

    // Taken from the old velocity, so it must come before the velocity update; the position below
    // uses it too.
    float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;

    float outX = target.x + (changeX + tempX) * exp;
    float outY = target.y + (changeY + tempY) * exp;

    // Never overshoot the target.
    float origMinusCurrentX = originalTo.x - current.x;
    float origMinusCurrentY = originalTo.y - current.y;
    float outMinusOrigX = outX - originalTo.x;
    float outMinusOrigY = outY - originalTo.y;
    // A positive dot product means the result lies beyond the target: from 0 to 10, a result of 11
    // gives 10 * 1.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY > 0.0f) {
        outX = originalTo.x;
        outY = originalTo.y;
        currentVelocity.x = (outX - originalTo.x) / deltaTime;
        currentVelocity.y = (outY - originalTo.y) / deltaTime;
    }
    return {outX, outY};
}

} // namespace Engine
