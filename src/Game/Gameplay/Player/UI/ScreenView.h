#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/UI/ScreenType.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {

// A full-screen layer of the scene, found by the UI service by its screen type.
class ScreenView : public Modules::BaseUI::BaseUIView {
public:
    Game::Gameplay::ScreenType ScreenType() const noexcept { return _screenType; }
    void SetScreenType(Game::Gameplay::ScreenType type) noexcept { _screenType = type; }

    static void Register(Engine::TypeBuilder<ScreenView> type) {
        type.Base<Modules::BaseUI::BaseUIView>().Field("screenType", &ScreenView::_screenType);
    }

private:
    Game::Gameplay::ScreenType _screenType = Game::Gameplay::ScreenType::GameHUD;
};

} // namespace Game::Gameplay
