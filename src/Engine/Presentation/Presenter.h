#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Presentation/FrameImage.h"
#include "Engine/Presentation/WindowSettings.h"

namespace Engine::Presentation {

class AudioDevice;
class ImGuiDebugGui;
class InputBridge;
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

    // Handles the window's pending events (devices to the engine's input, pointers to the UI);
    // false once it has been asked to close.
    bool PollEvents();
    // One whole frame: events, the engine stepped by dt with the debug windows' GUI pass drawn
    // through Dear ImGui, the frame's sounds to the audio device, drawing, presenting (unless
    // `present` is false: the frame stays in the back buffer for ReadFrame). False (and no step)
    // once the window is closing.
    bool Frame(float dt, bool present = true);
    // Draws the current state into the back buffer; Present shows it.
    void Draw();
    void Present();
    // What the last Draw left in the back buffer.
    FrameImage ReadFrame() const;

    // Runs frames until the window closes or, when `frames` is not negative, that many have run:
    // each is a Frame stepped by the time since the last frame (or by `fixedStep` when it is
    // positive), then waits out the rest of the target frame rate's frame when one is set.
    // Returns the frames run.
    int Run(int frames, float fixedStep);

    Engine::Presentation::Window& Window() noexcept { return *_window; }
    SceneRenderer& Scene() noexcept { return *_scene; }
    UiRenderer& Ui() noexcept { return *_ui; }
    InputBridge& Input() noexcept { return *_input; }
    // Null when no audio device could be opened (the game is silent).
    AudioDevice* Audio() noexcept { return _audio.get(); }

private:
    Presenter() = default;

    std::unique_ptr<Engine::Presentation::Window> _window;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<InputBridge> _input;
    std::unique_ptr<AudioDevice> _audio;
    std::shared_ptr<ImGuiDebugGui> _debugGui;
    bool _guiFrame = false; // an ImGui frame is open
    bool _closeRequested = false;
};

} // namespace Engine::Presentation
