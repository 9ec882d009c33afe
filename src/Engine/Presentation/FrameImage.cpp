/*
 * Copies the framebuffer into memory and offers it as single pixels or as a PNG file. Rows stay
 * bottom-up in memory; only the PNG writer turns them over.
 */
#include "Engine/Presentation/FrameImage.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include "Engine/Core/Log.h"

namespace Engine::Presentation {

FrameImage FrameImage::Read(int width, int height)
{
    FrameImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Rows must follow each other without padding, since At() and WritePng() compute offsets from
    // the width alone. The setting stays in force in the GL context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

Engine::Color32 FrameImage::At(int x, int y) const noexcept
{
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // In a 10 pixel wide image, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool FrameImage::WritePng(const std::string& file) const
{
    const int stride = width * 4;
    // Written from the top row with the alpha made opaque: a screenshot shows what the window shows.
    std::vector<std::uint8_t> flipped(rgba.size());
    // Output row y comes from row height - 1 - y, and x counts bytes, so x % 4 == 3 is the alpha.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x)
            flipped[static_cast<std::size_t>(y * stride + x)] =
                (x % 4 == 3) ? 255 : rgba[static_cast<std::size_t>((height - 1 - y) * stride + x)];
    if (stbi_write_png(file.c_str(), width, height, 4, flipped.data(), stride) == 0) {
        Engine::Log::Warning(fmt::format("Screenshot '{0}' could not be written", file));
        return false;
    }
    return true;
}

} // namespace Engine::Presentation
