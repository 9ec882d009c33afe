#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingScreen.h"

namespace App {

// Binds the app loader's runs to the loading screen. Only runs that ask for the screen show
// it; the screen then stays up until the player presses continue.
class LoadingScreenPresenter : public Engine::Component {
public:
    bool UseScreen() const noexcept { return _useScreen; }

    static void Register(Engine::TypeBuilder<LoadingScreenPresenter> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoadingScreenUsed();
    void OnLoadingStarted();
    void OnProgressChanged(float progress);
    void OnLoadingFinished();
    void OnContinuePressed();

    std::weak_ptr<AppLoader> _appLoader;
    std::weak_ptr<LoadingScreen> _loadingScreen;
    bool _useScreen = false;
    // What OnEnable subscribed to, so OnDisable undoes exactly that.
    std::weak_ptr<AppLoader> _subscribedLoader;
    std::weak_ptr<LoadingScreen> _subscribedScreen;
};

} // namespace App
