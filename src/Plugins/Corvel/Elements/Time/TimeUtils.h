#pragma once

#include <cmath>
#include <limits>

namespace Corvel::Elements::Detail {

// True when a and b differ by more than the smallest positive float; never for a NaN.
inline bool DiffersByMoreThanEpsilon(float a, float b) noexcept {
    return std::fabs(a - b) > std::numeric_limits<float>::denorm_min();
}

inline float ClampProgress(float progress) noexcept {
    if (progress < 0.0f) return 0.0f;
    if (progress > 1.0f) return 1.0f;
    return progress;
}

} // namespace Corvel::Elements::Detail
