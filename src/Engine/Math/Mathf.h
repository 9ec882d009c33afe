#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

namespace Engine::Mathf {

// Single-precision scalar numerics with the engine's exact conventions.
inline constexpr float PI = 3.14159274f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 57.29578f;
// The smallest positive (denormal) float; we never flush denormals to zero.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float f) { return std::fabs(f); }
// INT_MIN has no positive twin and stays INT_MIN, as 32-bit negation wraps.
inline int Abs(int v) { return v == INT_MIN ? INT_MIN : (v < 0 ? -v : v); }

inline constexpr float Min(float a, float b) { return a < b ? a : b; }
inline constexpr float Max(float a, float b) { return a > b ? a : b; }
inline constexpr int Min(int a, int b) { return a < b ? a : b; }
inline constexpr int Max(int a, int b) { return a > b ? a : b; }

// Of a list: 0 when empty, otherwise the first extreme in order.
inline float Min(std::span<const float> values)
{
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (float v : values.subspan(1)) if (v < m) m = v;
    return m;
}
inline float Max(std::span<const float> values)
{
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (float v : values.subspan(1)) if (v > m) m = v;
    return m;
}
inline int Min(std::span<const int> values)
{
    if (values.empty()) return 0;
    int m = values[0];
    for (int v : values.subspan(1)) if (v < m) m = v;
    return m;
}
inline int Max(std::span<const int> values)
{
    if (values.empty()) return 0;
    int m = values[0];
    for (int v : values.subspan(1)) if (v > m) m = v;
    return m;
}
inline float Min(std::initializer_list<float> values) { return Min(std::span<const float>(values.begin(), values.size())); }
inline float Max(std::initializer_list<float> values) { return Max(std::span<const float>(values.begin(), values.size())); }
inline int Min(std::initializer_list<int> values) { return Min(std::span<const int>(values.begin(), values.size())); }
inline int Max(std::initializer_list<int> values) { return Max(std::span<const int>(values.begin(), values.size())); }

// Transcendentals go through double and back, as the engine does.
inline float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
inline float Pow(float f, float p) { return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p))); }
inline float Exp(float p) { return static_cast<float>(std::exp(static_cast<double>(p))); }
inline float Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
inline float Log(float f, float p) { return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p))); }
inline float Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }
inline float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
inline float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
inline float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
inline float Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
inline float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
inline float Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
inline float Atan2(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }

inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
// Halves round to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
inline float Round(float f) { return std::nearbyint(f); }

namespace Detail {
// Float to int as the engine's runtime converts it: out of range and NaN give INT_MIN, never UB.
inline int ToInt(double d)
{
    if (!(d >= -2147483648.0 && d < 2147483648.0)) return INT_MIN;
    return static_cast<int>(d);
}
// 32-bit integer arithmetic that wraps around on overflow, as the game's integers do.
inline constexpr int WrapAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
inline constexpr int WrapSub(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }
inline constexpr int WrapMul(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b)); }
inline constexpr int WrapNeg(int a) { return static_cast<int>(0u - static_cast<unsigned>(a)); }
} // namespace Detail

inline int RoundToInt(float f) { return Detail::ToInt(std::nearbyint(static_cast<double>(f))); }
inline int FloorToInt(float f) { return Detail::ToInt(std::floor(static_cast<double>(f))); }
inline int CeilToInt(float f) { return Detail::ToInt(std::ceil(static_cast<double>(f))); }

// Value equality of floats for comparers: numerically equal (+0 == -0) or both NaN.
inline bool FloatEquals(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// 1 for zero and positives, -1 for negatives (and NaN).
inline constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline constexpr float Clamp(float value, float min, float max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline constexpr int Clamp(int value, int min, int max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline constexpr float Clamp01(float value)
{
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float InverseLerp(float a, float b, float value)
{
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Hermite ease between from and to: t is clamped, then eased as 3t^2 - 2t^3.
inline constexpr float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

inline float MoveTowards(float current, float target, float maxDelta)
{
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// |a - b| below a millionth of the larger magnitude, or below 8 smallest floats near zero.
inline bool Approximately(float a, float b)
{
    return Abs(b - a) < Max(1e-06f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// t wrapped into [0, length].
inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t)
{
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}
inline float MoveTowardsAngle(float current, float target, float maxDelta)
{
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target; deltaTime is passed explicitly (the frame's delta).
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime)
{
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

inline float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime)
{
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine::Mathf
