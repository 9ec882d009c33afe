#pragma once

#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Texture2D.h"

// A separable box blur on the processor: each pass slides a window of 2 x radius + 1 pixels along
// the rows, then the columns, with running sums, so a pass costs one read and one write per pixel
// whatever the radius. Edge pixels repeat; alpha comes out 1; the input is not changed.
class LinearBlur {
public:
    static std::shared_ptr<Engine::Rendering::Texture2D> SetBlurToTexture2D(
        std::shared_ptr<Engine::Rendering::Texture2D> image, int radius, int iterations);

    static std::shared_ptr<Engine::Rendering::Texture2D> OneDimensialBlur(const Engine::Rendering::Texture2D& image,
                                                                         int windowSize, int sourceWidth,
                                                                         int sourceHeight, int radius, bool horizontal);

private:
    static Engine::Color GetPixelWithXCheck(const Engine::Rendering::Texture2D& image, int x, int y, int sourceWidth);
    static Engine::Color GetPixelWithYCheck(const Engine::Rendering::Texture2D& image, int x, int y, int sourceHeight);
    static void AddPixel(Engine::Color& sum, Engine::Color pixel) noexcept;
    static void SubstPixel(Engine::Color& sum, Engine::Color pixel) noexcept;
    static Engine::Color CalcPixelFromSum(Engine::Color sum, int windowSize) noexcept;
};
