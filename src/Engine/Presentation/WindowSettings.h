#pragma once

#include <string>

namespace Engine::Presentation {

// How the game's window opens.
struct WindowSettings {
    std::string title = "Corvel";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
};

} // namespace Engine::Presentation
