/*
 * Opens an SDL window with its OpenGL context and publishes its size and refresh rate to the
 * engine's Screen. Open goes through display, video driver, window and context in turn; a step
 * that fails writes its reason to whyNot and returns null. Once the Window object exists, its
 * destructor undoes whatever was reached.
 */
#include "Engine/Presentation/Window.h"

#include <cstdlib>
#include <strings.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include "Engine/Rendering/Screen.h"

namespace Engine::Presentation {

namespace {

// A variable set to an empty string counts as not set.
bool Set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& whyNot)
{
    // Without a display SDL would fall back to drawing off screen, where nobody sees the game;
    // that driver (or any other) is used only when asked for by name.
    const bool driverAsked = Set("SDL_VIDEODRIVER");
    if (!driverAsked && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        whyNot = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverAsked && driver != nullptr && (strcasecmp(driver, "offscreen") == 0 || strcasecmp(driver, "dummy") == 0)) {
        // No Window exists yet to do this, so the subsystem is closed by hand to balance the init
        // above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        whyNot = "no display, only SDL's off-screen driver";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The constructor is private, which rules out make_unique. From here on each early return
    // cleans up through the destructor.
    std::unique_ptr<Window> window(new Window());
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (window->_window == nullptr) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context == nullptr) {
        whyNot = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Needs a current context, which SDL_GL_CreateContext has just provided. The version is coded
    // as 33 for 3.3.
    if (epoxy_gl_version() < 33) {
        whyNot = "no OpenGL 3.3 core context";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    SDL_DisplayMode mode{};
    // If the mode cannot be read or names no rate, the default of 60 stays.
    if (SDL_GetWindowDisplayMode(window->_window, &mode) == 0 && mode.refresh_rate > 0)
        window->_refreshRate = mode.refresh_rate;
    window->UpdateSize();
    return window;
}

Window::~Window()
{
    // The context goes before the window it was made for, and the video subsystem last. Either
    // pointer is null after a partly failed Open.
    if (_context != nullptr) SDL_GL_DeleteContext(_context);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateSize()
{
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    // At least one pixel each way, since Camera::Aspect divides by the screen's height.
    if (_width < 1) _width = 1;
    if (_height < 1) _height = 1;
    Engine::Rendering::Screen::SetResolution(_width, _height);
    Engine::Rendering::Screen::SetRefreshRateRatio({static_cast<std::uint32_t>(_refreshRate), 1u});
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

} // namespace Engine::Presentation
