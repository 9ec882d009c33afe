#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"

namespace Engine::Rendering {

// An off-screen image a camera renders into. Headless, a render fills it with the camera's
// background colour.
class RenderTexture : public virtual Engine::Object {
public:
    // Sizes below 1 throw ArgumentOutOfRangeException.
    RenderTexture(int width, int height, int depth = 0);

    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }
    int Depth() const noexcept { return _depth; }

    // Reads are checked: outside the image throws ArgumentOutOfRangeException.
    Engine::Color GetPixel(int x, int y) const;
    void Fill(Engine::Color color);

    // The target that pixel reads (Texture2D::ReadPixels) take from; null for the screen.
    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

private:
    int _width;
    int _height;
    int _depth;
    std::vector<Engine::Color> _pixels;
};

} // namespace Engine::Rendering
