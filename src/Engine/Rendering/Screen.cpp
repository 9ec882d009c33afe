/*
 * Reads and writes the screen's size and refresh rate in the RenderingSystem service, keeping no
 * state of its own, so a new service brings back the defaults.
 */
#include "Engine/Rendering/Screen.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/RenderingSystem.h"

namespace Engine::Rendering {

int Screen::Width() { return RenderingSystem::Instance().width; }
int Screen::Height() { return RenderingSystem::Instance().height; }

void Screen::SetResolution(int width, int height)
{
    // Both sides are checked before either is stored: 800 x 0 throws and leaves the old width too.
    if (width < 1 || height < 1)
        throw Engine::ArgumentOutOfRangeException("Screen size " + std::to_string(width) + " x " +
                                                  std::to_string(height) + " is not positive");
    RenderingSystem::Instance().width = width;
    RenderingSystem::Instance().height = height;
}

RefreshRate Screen::RefreshRateRatio() { return RenderingSystem::Instance().refreshRate; }
void Screen::SetRefreshRateRatio(RefreshRate rate) { RenderingSystem::Instance().refreshRate = rate; }

} // namespace Engine::Rendering
