#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Color32.h"

namespace Engine::Presentation {

// Pixels read back from the bound framebuffer, RGBA, row 0 at the bottom as OpenGL gives them.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static FrameImage Read(int width, int height);
    // (0, 0) is the bottom left; outside the image reads transparent black.
    Engine::Color32 At(int x, int y) const noexcept;
    // A PNG file, top row first; false (and a warning naming the file) when it cannot be written.
    bool WritePng(const std::string& file) const;
};

} // namespace Engine::Presentation
