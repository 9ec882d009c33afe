#pragma once

#include "Engine/Rendering/RefreshRate.h"

namespace Engine::Rendering {

// The screen the game draws to. Headless it is 1920 x 1080 at 60 Hz until the platform (or a
// test) sets it; Runtime::Reset restores that.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1920;
    static constexpr int DEFAULT_HEIGHT = 1080;

    static int Width();
    static int Height();
    // Sizes below 1 throw ArgumentOutOfRangeException.
    static void SetResolution(int width, int height);
    static RefreshRate RefreshRateRatio();
    static void SetRefreshRateRatio(RefreshRate rate);
};

} // namespace Engine::Rendering
