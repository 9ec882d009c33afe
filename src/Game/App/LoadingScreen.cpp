/*
 * Shows load progress and then waits for the player to press Continue. LoadingScreenPresenter
 * listens to the app loader and drives LoadingScreen, which only switches its widgets. The flag
 * _useScreen links the events: until the loader announces the screen, start, progress and finish
 * are ignored. Pressing Continue hides the screen and clears the flag, so each later load must
 * announce it again. Widgets, loader and screen are held weakly, and a missing one is skipped.
 */
#include "Game/App/LoadingScreen.h"

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/App/LoadingScreenPresenter.h"

namespace App {

// --- LoadingScreen

void LoadingScreen::ContinueClickedEvent::Subscribe(const Engine::Action<>& action) {
    // The action goes directly onto the button's own event; without a button nothing is subscribed
    // and nothing is kept for later.
    if (auto button = _owner._continueButton.lock()) button->OnClicked.Subscribe(action);
}

void LoadingScreen::ContinueClickedEvent::Unsubscribe(const Engine::Action<>& action) {
    if (auto button = _owner._continueButton.lock()) button->OnClicked.Unsubscribe(action);
}

void LoadingScreen::ShowLoadingPercent(float fraction) {
    // Switched on at every update, since ShowContinueText of an earlier load turned the texts off.
    if (auto texts = _loadingTexts.lock()) texts->SetActive(true);
    auto bar = _baseProgressBar.lock();
    if (!bar) return;
    bar->Show();
    bar->SetProgress(fraction);
    // The fraction runs from 0 to 1: 0.456 shows as "46%".
    bar->SetProgressText(fmt::format("{0}%", Engine::Mathf::RoundToInt(fraction * 100.0f)));
}

void LoadingScreen::ShowContinueText() {
    // The loading texts give way to the continue panel; the progress bar is left as it is.
    if (auto texts = _loadingTexts.lock()) texts->SetActive(false);
    if (auto panel = _continuePanel.lock()) panel->SetActive(true);
}

void LoadingScreen::HideContinueText() {
    if (auto panel = _continuePanel.lock()) panel->SetActive(false);
}

void LoadingScreen::Register(Engine::TypeBuilder<LoadingScreen> type) {
    type.Base<AfterFadeScreenView>()
        .Field("baseProgressBar", &LoadingScreen::_baseProgressBar)
        .Field("continuePanel", &LoadingScreen::_continuePanel)
        .Field("loadingTexts", &LoadingScreen::_loadingTexts)
        .Field("continueButton", &LoadingScreen::_continueButton);
}

static const Engine::TypeRegistration<LoadingScreen> s_screen{"App::LoadingScreen"};

// --- LoadingScreenPresenter

namespace {
using Listener = Engine::Action<>;
using ProgressListener = Engine::Action<float>;
} // namespace

void LoadingScreenPresenter::OnEnable() {
    if (auto loader = _appLoader.lock()) {
        loader->OnLoadingScreenUsed.Subscribe(Listener::Bind<&LoadingScreenPresenter::OnLoadingScreenUsed>(this));
        loader->OnProgressChanged.Subscribe(ProgressListener::Bind<&LoadingScreenPresenter::OnProgressChanged>(this));
        loader->OnLoadingStarted.Subscribe(Listener::Bind<&LoadingScreenPresenter::OnLoadingStarted>(this));
        loader->OnLoadingFinished.Subscribe(Listener::Bind<&LoadingScreenPresenter::OnLoadingFinished>(this));
        // Remembered apart from the configured reference, so OnDisable leaves the very object that
        // was joined even if _appLoader points elsewhere by then.
        _subscribedLoader = loader;
    }
    if (auto screen = _loadingScreen.lock()) {
        screen->OnContinueButtonClicked.Subscribe(Listener::Bind<&LoadingScreenPresenter::OnContinuePressed>(this));
        _subscribedScreen = screen;
    }
}

void LoadingScreenPresenter::OnDisable() {
    if (auto loader = _subscribedLoader.lock()) {
        // Each Unsubscribe binds the same method and object again, so removal relies on equal
        // bindings comparing equal. Keep this list matched with OnEnable, or a disabled presenter
        // goes on receiving events.
        loader->OnLoadingScreenUsed.Unsubscribe(Listener::Bind<&LoadingScreenPresenter::OnLoadingScreenUsed>(this));
        loader->OnProgressChanged.Unsubscribe(ProgressListener::Bind<&LoadingScreenPresenter::OnProgressChanged>(this));
        loader->OnLoadingStarted.Unsubscribe(Listener::Bind<&LoadingScreenPresenter::OnLoadingStarted>(this));
        loader->OnLoadingFinished.Unsubscribe(Listener::Bind<&LoadingScreenPresenter::OnLoadingFinished>(this));
    }
    if (auto screen = _subscribedScreen.lock())
        screen->OnContinueButtonClicked.Unsubscribe(Listener::Bind<&LoadingScreenPresenter::OnContinuePressed>(this));
    _subscribedLoader.reset();
    _subscribedScreen.reset();
    // A load interrupted by disabling must not leave the next one using the screen unannounced.
    _useScreen = false;
}

// Shows nothing yet; the flag takes effect from the next loader event, so it has to be set before
// OnLoadingStarted for the screen to open.
void LoadingScreenPresenter::OnLoadingScreenUsed() { _useScreen = true; }

void LoadingScreenPresenter::OnLoadingStarted() {
    if (!_useScreen) return;
    if (auto screen = _loadingScreen.lock()) {
        screen->Show();
        // Starts at "0%", so the figure of the previous load is not seen until the first progress
        // event.
        screen->ShowLoadingPercent(0.0f);
    }
}

void LoadingScreenPresenter::OnProgressChanged(float progress) {
    if (!_useScreen) return;
    if (auto screen = _loadingScreen.lock()) screen->ShowLoadingPercent(progress);
}

// The screen stays up after loading; only the Continue button closes it.
void LoadingScreenPresenter::OnLoadingFinished() {
    if (!_useScreen) return;
    if (auto screen = _loadingScreen.lock()) screen->ShowContinueText();
}

void LoadingScreenPresenter::OnContinuePressed() {
    if (auto screen = _loadingScreen.lock()) {
        // Hidden along with the screen, so the panel is not still showing when the next load opens
        // it.
        screen->HideContinueText();
        screen->Hide();
    }
    _useScreen = false;
}

void LoadingScreenPresenter::Register(Engine::TypeBuilder<LoadingScreenPresenter> type) {
    // The flag is a registered field too: if the data sets it to true, a load shows the screen
    // without an announcement.
    type.Field("appLoader", &LoadingScreenPresenter::_appLoader)
        .Field("loadingScreen", &LoadingScreenPresenter::_loadingScreen)
        .Field("useScreen", &LoadingScreenPresenter::_useScreen);
}

static const Engine::TypeRegistration<LoadingScreenPresenter> s_presenter{"App::LoadingScreenPresenter"};

} // namespace App
