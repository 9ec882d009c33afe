#pragma once

#include <map>
#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/UI/ScreenType.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"

namespace Game::Gameplay {

// The scene's full-screen layers by type, collected once when the gameplay context is installed:
// shows one alone, hides them all or shows them all.
class UIService : public virtual Engine::Object {
public:
    // The screen views on active objects of the loaded scenes; of two with one type the last met stays.
    void FindScreens();
    void ShowScreen(ScreenType screenType);
    void HideAll();
    void ShowAll();

    std::shared_ptr<ScreenView> GetScreen(ScreenType screenType) const;

private:
    std::map<ScreenType, std::weak_ptr<ScreenView>> _screenViews;
};

} // namespace Game::Gameplay
