#pragma once

#include <memory>
#include <string>

#include "Engine/Presentation/WindowSettings.h"

struct SDL_Window;
union SDL_Event;

namespace Engine::Presentation {

// A desktop window with an OpenGL 3.3 core context. Open gives null, and the reason, where no
// display, no such context or no window can be had; the game then runs headless.
class Window {
public:
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& whyNot);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const noexcept { return _window; }
    void* Context() const noexcept { return _context; }

    // The drawable size in pixels and the display's refresh rate (60 when it does not say).
    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }
    int RefreshRate() const noexcept { return _refreshRate; }

    // Re-reads the drawable size (after a resize) and tells the engine's screen its size and rate
    // (a runtime reset puts the headless defaults back, so this runs every frame).
    void UpdateSize();
    void SwapBuffers();

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
    int _refreshRate = 60;
};

} // namespace Engine::Presentation
