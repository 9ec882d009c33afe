#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/TextureFormat.h"

namespace Engine::Rendering {

// A picture in memory, read and written pixel by pixel. RGB24 keeps no alpha (reads give 1).
// Pixels are stored as given (no 8-bit rounding); Apply marks the picture as uploaded.
class Texture2D : public virtual Engine::Object {
public:
    // Sizes below 1 throw ArgumentOutOfRangeException.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }
    TextureFormat Format() const noexcept { return _format; }
    bool MipChain() const noexcept { return _mipChain; }

    // Out-of-range coordinates throw ArgumentOutOfRangeException.
    Engine::Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Engine::Color color);
    // Copies the rectangle of the active render texture to (destX, destY); a rectangle outside
    // either image throws ArgumentOutOfRangeException, no active target InvalidOperationException.
    void ReadPixels(Engine::Rect source, int destX, int destY);
    void Apply() noexcept { ++_applyCount; }
    int ApplyCount() const noexcept { return _applyCount; }

private:
    int _width;
    int _height;
    TextureFormat _format;
    bool _mipChain;
    int _applyCount = 0;
    std::vector<Engine::Color> _pixels;
};

} // namespace Engine::Rendering
