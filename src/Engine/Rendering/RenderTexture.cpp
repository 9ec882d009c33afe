/*
 * Keeps an image as one row-after-row pixel array and exposes the active render target. The target
 * is held by the RenderingSystem service, so it is shared by all code of the runtime.
 */
#include "Engine/Rendering/RenderTexture.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/RenderingSystem.h"

namespace Engine::Rendering {

RenderTexture::RenderTexture(int width, int height, int depth) : _width(width), _height(height), _depth(depth)
{
    if (width < 1 || height < 1)
        throw Engine::ArgumentOutOfRangeException("Render texture size " + std::to_string(width) + " x " +
                                                  std::to_string(height) + " is not positive");
    // The factors are widened before multiplying, so a large image does not overflow int.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Engine::Color::Clear());
}

Engine::Color RenderTexture::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw Engine::ArgumentOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                                  ") is outside the render texture");
    // Rows lie one after another: in an image 4 wide, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void RenderTexture::Fill(Engine::Color color) { std::fill(_pixels.begin(), _pixels.end(), color); }

std::shared_ptr<RenderTexture> RenderTexture::Active() { return RenderingSystem::Instance().activeTexture; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture)
{
    // The service shares ownership, so the target stays alive until another, or null, replaces it.
    RenderingSystem::Instance().activeTexture = std::move(texture);
}

} // namespace Engine::Rendering
