/*
 * Stores a texture's pixels row after row and copies blocks into it from the active render
 * texture. ReadPixels goes through the checked GetPixel and SetPixel, so copied pixels follow the
 * same alpha rule as single writes.
 */
#include "Engine/Rendering/Texture2D.h"

#include <cmath>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/RenderTexture.h"

namespace Engine::Rendering {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(width), _height(height), _format(format), _mipChain(mipChain)
{
    if (width < 1 || height < 1)
        throw Engine::ArgumentOutOfRangeException("Texture size " + std::to_string(width) + " x " +
                                                  std::to_string(height) + " is not positive");
    // RGB24 starts from opaque black, as clear pixels would break its rule that alpha reads as 1.
    const Engine::Color start = format == TextureFormat::RGB24 ? Engine::Color::Black() : Engine::Color::Clear();
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), start);
}

Engine::Color Texture2D::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw Engine::ArgumentOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                                  ") is outside the texture");
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Engine::Color color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw Engine::ArgumentOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                                  ") is outside the texture");
    // Forced on writing, so GetPixel needs no format check.
    if (_format == TextureFormat::RGB24) color.a = 1.0f;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = color;
}

void Texture2D::ReadPixels(Engine::Rect source, int destX, int destY)
{
    auto active = RenderTexture::Active();
    if (!active) throw Engine::InvalidOperationException("No active render texture to read pixels from");
    // Position and size are rounded down separately: x 2.7 with width 3.9 reads columns 2 to 4.
    const int sx = static_cast<int>(std::floor(source.x));
    const int sy = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(std::floor(source.width));
    const int h = static_cast<int>(std::floor(source.height));
    // Both images are checked before the first write, so a refused read leaves the texture
    // unchanged. A block may touch the edge: start 6 with width 2 fits an image 8 wide. A zero
    // width or height passes and copies nothing.
    if (sx < 0 || sy < 0 || w < 0 || h < 0 || sx + w > active->Width() || sy + h > active->Height() || destX < 0 ||
        destY < 0 || destX + w > _width || destY + h > _height)
        throw Engine::ArgumentOutOfRangeException("Reading pixels out of bounds");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(destX + x, destY + y, active->GetPixel(sx + x, sy + y));
}

} // namespace Engine::Rendering
