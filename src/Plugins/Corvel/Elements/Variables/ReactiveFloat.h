#pragma once

#include <cmath>
#include <limits>

#include "Plugins/Corvel/Elements/Variables/ReactiveValueBase.h"

namespace Corvel::Elements {

namespace Detail {
// A change is a difference above the smallest positive float. NaN counts as a value of
// its own: number to NaN and NaN to number are changes, NaN to NaN is not (otherwise a
// variable that once held NaN could never be written again).
struct FloatChange {
    bool operator()(float old, float next) const noexcept {
        const bool oldNaN = std::isnan(old), nextNaN = std::isnan(next);
        if (oldNaN || nextNaN) return oldNaN != nextNaN;
        return std::fabs(old - next) > std::numeric_limits<float>::denorm_min();
    }
};
} // namespace Detail

class ReactiveFloat final : public ReactiveValueBase<float, Detail::FloatChange> {
public:
    ReactiveFloat() = default;
    explicit ReactiveFloat(float value) : ReactiveValueBase(value) {}
};

} // namespace Corvel::Elements
