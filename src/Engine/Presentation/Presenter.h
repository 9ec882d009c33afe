#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Presentation/FrameImage.h"
#include "Engine/Presentation/WindowSettings.h"

namespace Engine::Presentation {

class SceneRenderer;
class TextureCache;
class UiRenderer;
class Window;

// The default UI font (DejaVu Sans, found at build time).
const char* DefaultFontFile() noexcept;

struct PresenterSettings {
    WindowSettings window;
    // Where sprite pictures and sound clips are read from.
    std::filesystem::path assets;
    std::string fontFile = DefaultFontFile();
};

// The engine's data made visible: a window that shows the loaded scenes from the main camera with
// the UI over them, and runs the frames in real time.
class Presenter {
public:
    // Null, with the reason, where no window with OpenGL 3.3 can be had.
    static std::unique_ptr<Presenter> Open(const PresenterSettings& settings, std::string& whyNot);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Handles the window's pending events; false once it has been asked to close.
    bool PollEvents();
    // Draws the current state into the back buffer; Present shows it.
    void Draw();
    void Present();
    // What the last Draw left in the back buffer.
    FrameImage ReadFrame() const;

    // Runs frames until the window closes or, when `frames` is not negative, that many have run:
    // each polls events, steps the engine by the time since the last frame (or by `fixedStep`
    // when it is positive), draws and presents, then waits out the rest of the target frame
    // rate's frame when one is set. Returns the frames run.
    int Run(int frames, float fixedStep);

    Engine::Presentation::Window& Window() noexcept { return *_window; }
    SceneRenderer& Scene() noexcept { return *_scene; }
    UiRenderer& Ui() noexcept { return *_ui; }

private:
    Presenter() = default;

    std::unique_ptr<Engine::Presentation::Window> _window;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<UiRenderer> _ui;
    bool _closeRequested = false;
};

} // namespace Engine::Presentation
