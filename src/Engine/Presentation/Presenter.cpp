/*
 * Ties the window, renderers, input, audio and Dear ImGui into one frame loop. Open builds the
 * parts in dependency order and the destructor takes them down in reverse, because the GL objects
 * need the window's context. Run repeats Frame, which polls events, steps the engine inside an
 * open ImGui frame, feeds the audio, then draws and presents. The _guiFrame flag links Frame to
 * Draw: it says whether there is an ImGui frame to finish.
 */
#include "Engine/Presentation/Presenter.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Presentation/AudioDevice.h"
#include "Engine/Presentation/ImGuiDebugGui.h"
#include "Engine/Presentation/InputBridge.h"
#include "Engine/Presentation/SceneRenderer.h"
#include "Engine/Presentation/TextureCache.h"
#include "Engine/Presentation/UiRenderer.h"
#include "Engine/Presentation/Window.h"
#include "Engine/UI/DebugGui.h"

namespace Engine::Presentation {

const char* DefaultFontFile() noexcept { return GAME_FONT_FILE; }

std::unique_ptr<Presenter> Presenter::Open(const PresenterSettings& settings, std::string& whyNot)
{
    auto window = Engine::Presentation::Window::Open(settings.window, whyNot);
    if (!window) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Presenter> presenter(new Presenter());
    // The window comes first since it brings the GL context; the texture cache follows because
    // both renderers keep using it, and the input bridge needs the UI.
    presenter->_window = std::move(window);
    presenter->_textures = std::make_unique<TextureCache>(settings.assets);
    presenter->_scene = std::make_unique<SceneRenderer>(*presenter->_textures);
    presenter->_ui = std::make_unique<UiRenderer>(*presenter->_textures, settings.fontFile);
    presenter->_input = std::make_unique<InputBridge>(*presenter->_ui);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // debug windows start where the game puts them
    std::error_code error;
    // The error_code overload keeps a bad path from throwing. Without a font file ImGui falls back
    // to its built-in font.
    if (std::filesystem::is_regular_file(settings.fontFile, error))
        io.Fonts->AddFontFromFileTTF(settings.fontFile.c_str(), 16.0f, nullptr, io.Fonts->GetGlyphRangesCyrillic());
    ImGui_ImplSDL2_InitForOpenGL(presenter->_window->Native(), presenter->_window->Context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    presenter->_debugGui = std::make_shared<ImGuiDebugGui>();
    std::string noAudio;
    presenter->_audio = AudioDevice::Open(settings.assets, noAudio);
    if (!presenter->_audio) Engine::Log::Warning(fmt::format("No audio device ({0}): the game is silent", noAudio));
    return presenter;
}

Presenter::~Presenter()
{
    // ImGui's backends shut down before its context, and both while the window still exists.
    if (_window) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    // GL objects go while their context is current, before the window.
    _audio.reset();
    _input.reset();
    _ui.reset();
    _scene.reset();
    _textures.reset();
    _window.reset();
}

bool Presenter::PollEvents()
{
    _window->UpdateSize();
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(_window->Native(), &windowWidth, &windowHeight);
    const ImGuiIO& io = ImGui::GetIO();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) _closeRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
        // A debug window under the pointer or taking keys keeps them from the game.
        const bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                           event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
        // Key releases are not listed, so a key let go while a debug window has the keyboard still
        // reaches the game.
        const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT;
        if ((mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard)) continue;
        _input->Handle(event, _window->Width(), _window->Height(), windowWidth, windowHeight);
    }
    return !_closeRequested;
}

// The close check comes before the ImGui frame opens, so a refused frame leaves nothing half open.
// Step runs between BeginFrame and EndFrame because game code issues its debug GUI calls during
// the step.
bool Presenter::Frame(float dt, bool present)
{
    if (!PollEvents()) return false;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _guiFrame = true;
    _debugGui->BeginFrame();
    Engine::UI::DebugGui::Current().SetGui(_debugGui);
    Engine::Runtime::Step(dt);
    _debugGui->EndFrame();
    if (_audio) _audio->Update();
    Draw();
    if (present) Present();
    return true;
}

void Presenter::Draw()
{
    _window->UpdateSize();
    const int width = _window->Width();
    const int height = _window->Height();
    // The scene renderer takes whatever framebuffer is bound as its destination, so the window's
    // must be bound first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _scene->Draw(width, height);
    glViewport(0, 0, width, height);
    _ui->Draw(width, height);
    // ImGui::Render needs an open frame. Clearing the flag lets Draw be called again on its own,
    // then without the debug windows.
    if (_guiFrame) {
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        _guiFrame = false;
    }
}

void Presenter::Present() { _window->SwapBuffers(); }

// Call it between Draw and Present: after a swap the back buffer's content is undefined.
FrameImage Presenter::ReadFrame() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return FrameImage::Read(_window->Width(), _window->Height());
}

int Presenter::Run(int frames, float fixedStep)
{
    using Clock = std::chrono::steady_clock;
    int ran = 0;
    Clock::time_point last = Clock::now();
    while (frames < 0 || ran < frames) {
        const Clock::time_point start = Clock::now();
        // The first measured step is close to zero, as `last` was taken just before the loop.
        const float dt = fixedStep > 0.0f ? fixedStep : std::chrono::duration<float>(start - last).count();
        last = start;
        if (!Frame(dt)) break;
        ++ran;
        // The wait counts from the frame's start, so work time is included: at a rate of 50 a
        // frame that took 5 ms sleeps about 15 ms, and one over 20 ms does not sleep.
        if (const int rate = Engine::Time::TargetFrameRate(); rate > 0)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
    }
    return ran;
}

} // namespace Engine::Presentation
