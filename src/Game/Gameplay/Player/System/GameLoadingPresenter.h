#pragma once

#include "Engine/Core/Delegate.h"

namespace Game::Core {

class GameBootstrapper;

// The gameplay bootstrapper's link to the app's loading screen: play starts when the player
// presses the screen's continue button, or at once in a scene run without the app.
class GameLoadingPresenter {
public:
    explicit GameLoadingPresenter(GameBootstrapper& gameBootstrapper) : _gameBootstrapper(gameBootstrapper) {}
    GameLoadingPresenter(const GameLoadingPresenter&) = delete;
    GameLoadingPresenter& operator=(const GameLoadingPresenter&) = delete;

    void OnStart();
    void OnContinueButtonClicked();
    // Unsubscribes from the loading screen.
    void Release();

private:
    Engine::Action<> ContinueAction();

    GameBootstrapper& _gameBootstrapper;
};

} // namespace Game::Core
