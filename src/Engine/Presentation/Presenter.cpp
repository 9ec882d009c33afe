#include "Engine/Presentation/Presenter.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Presentation/SceneRenderer.h"
#include "Engine/Presentation/TextureCache.h"
#include "Engine/Presentation/UiRenderer.h"
#include "Engine/Presentation/Window.h"

namespace Engine::Presentation {

const char* DefaultFontFile() noexcept { return GAME_FONT_FILE; }

std::unique_ptr<Presenter> Presenter::Open(const PresenterSettings& settings, std::string& whyNot)
{
    auto window = Engine::Presentation::Window::Open(settings.window, whyNot);
    if (!window) return nullptr;
    std::unique_ptr<Presenter> presenter(new Presenter());
    presenter->_window = std::move(window);
    presenter->_textures = std::make_unique<TextureCache>(settings.assets);
    presenter->_scene = std::make_unique<SceneRenderer>();
    presenter->_ui = std::make_unique<UiRenderer>(*presenter->_textures, settings.fontFile);
    return presenter;
}

Presenter::~Presenter()
{
    // GL objects go while their context is current, before the window.
    _ui.reset();
    _scene.reset();
    _textures.reset();
    _window.reset();
}

bool Presenter::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) _closeRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
    }
    return !_closeRequested;
}

void Presenter::Draw()
{
    _window->UpdateSize();
    const int width = _window->Width();
    const int height = _window->Height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _scene->Draw(width, height);
    glViewport(0, 0, width, height);
    _ui->Draw(width, height);
}

void Presenter::Present() { _window->SwapBuffers(); }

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
    while ((frames < 0 || ran < frames) && PollEvents()) {
        const Clock::time_point start = Clock::now();
        const float dt = fixedStep > 0.0f ? fixedStep : std::chrono::duration<float>(start - last).count();
        last = start;
        _window->UpdateSize();
        Engine::Runtime::Step(dt);
        Draw();
        Present();
        ++ran;
        if (const int rate = Engine::Time::TargetFrameRate(); rate > 0)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
    }
    return ran;
}

} // namespace Engine::Presentation
