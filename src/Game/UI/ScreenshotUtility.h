#pragma once

#include <memory>

#include "Engine/Rendering/Texture2D.h"

// Takes pictures of the game.
class ScreenshotUtility {
public:
    // The main camera's view at a fraction of the screen size (width and height divided by the
    // factor, whole pixels), as a new RGB texture. Null without a main camera or for a picture
    // smaller than a pixel.
    static std::shared_ptr<Engine::Rendering::Texture2D> GetScreenshotAsTexture2D(int downscaleFactor);
};
