#pragma once

#include <cstdint>

namespace Engine::Rendering {

// A display's refresh rate as the ratio it reports (59.94 Hz is 60000 / 1001).
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    // Numerator / denominator in double precision: infinite or NaN for a zero denominator.
    double Value() const noexcept { return static_cast<double>(numerator) / static_cast<double>(denominator); }
};

} // namespace Engine::Rendering
