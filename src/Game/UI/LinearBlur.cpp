/*
 * Blurs a texture on the processor by chaining passes: each iteration runs a horizontal pass and
 * feeds its result to a vertical one, and the next iteration starts from that output. Each pass
 * writes to a new texture, because the running sums still need the unblurred neighbours of pixels
 * already written. With 0 iterations the caller gets the very texture it passed in.
 */
#include "Game/UI/LinearBlur.h"

using Engine::Color;
using Engine::Rendering::Texture2D;

std::shared_ptr<Texture2D> LinearBlur::SetBlurToTexture2D(std::shared_ptr<Texture2D> image, int radius, int iterations)
{
    const int windowSize = 2 * radius + 1;
    const int width = image->Width();
    const int height = image->Height();
    for (int i = 0; i < iterations; ++i) {
        image = OneDimensialBlur(*image, windowSize, width, height, radius, true);
        image = OneDimensialBlur(*image, windowSize, width, height, radius, false);
    }
    return image;
}

std::shared_ptr<Texture2D> LinearBlur::OneDimensialBlur(const Texture2D& image, int windowSize, int sourceWidth,
                                                        int sourceHeight, int radius, bool horizontal)
{
    auto blurred = std::make_shared<Texture2D>(image.Width(), image.Height(), image.Format(), false);
    if (horizontal) {
        for (int y = 0; y < sourceHeight; ++y) {
            // The sum restarts for each row, so no colour carries over from the row above.
            Color sum{0, 0, 0, 0};
            for (int x = 0; x < sourceWidth; ++x) {
                if (x == 0) {
                    // Only the first pixel adds up a whole window. With radius 2 and a row of 0.1,
                    // 0.2, 0.3, 0.4, 0.5 it adds 0.1 three times (the edge repeats), then 0.2 and
                    // 0.3: 0.8 / 5 = 0.16.
                    for (int k = -radius; k <= radius; ++k) AddPixel(sum, GetPixelWithXCheck(image, k, y, sourceWidth));
                } else {
                    // The window moves by one: the pixel that left goes out, the one that entered
                    // comes in. In the same row, x = 1 drops 0.1 and adds 0.4: 1.1 / 5 = 0.22.
                    SubstPixel(sum, GetPixelWithXCheck(image, x - radius - 1, y, sourceWidth));
                    AddPixel(sum, GetPixelWithXCheck(image, x + radius, y, sourceWidth));
                }
                blurred->SetPixel(x, y, CalcPixelFromSum(sum, windowSize));
            }
        }
    } else {
        for (int x = 0; x < sourceWidth; ++x) {
            Color sum{0, 0, 0, 0};
            for (int y = 0; y < sourceHeight; ++y) {
                if (y == 0) {
                    for (int k = -radius; k <= radius; ++k) AddPixel(sum, GetPixelWithYCheck(image, x, k, sourceHeight));
                } else {
                    SubstPixel(sum, GetPixelWithYCheck(image, x, y - radius - 1, sourceHeight));
                    AddPixel(sum, GetPixelWithYCheck(image, x, y + radius, sourceHeight));
                }
                blurred->SetPixel(x, y, CalcPixelFromSum(sum, windowSize));
            }
        }
    }
    blurred->Apply();
    return blurred;
}

Color LinearBlur::GetPixelWithXCheck(const Texture2D& image, int x, int y, int sourceWidth)
{
    if (x <= 0) return image.GetPixel(0, y);
    if (x >= sourceWidth) return image.GetPixel(sourceWidth - 1, y);
    return image.GetPixel(x, y);
}

Color LinearBlur::GetPixelWithYCheck(const Texture2D& image, int x, int y, int sourceHeight)
{
    if (y <= 0) return image.GetPixel(x, 0);
    if (y >= sourceHeight) return image.GetPixel(x, sourceHeight - 1);
    return image.GetPixel(x, y);
}

// Alpha is left out of the sums, since CalcPixelFromSum writes a fixed 1.
void LinearBlur::AddPixel(Color& sum, Color pixel) noexcept
{
    sum.r += pixel.r;
    sum.g += pixel.g;
    sum.b += pixel.b;
}

void LinearBlur::SubstPixel(Color& sum, Color pixel) noexcept
{
    sum.r -= pixel.r;
    sum.g -= pixel.g;
    sum.b -= pixel.b;
}

Color LinearBlur::CalcPixelFromSum(Color sum, int windowSize) noexcept
{
    const auto n = static_cast<float>(windowSize);
    return {sum.r / n, sum.g / n, sum.b / n, 1.0f};
}
