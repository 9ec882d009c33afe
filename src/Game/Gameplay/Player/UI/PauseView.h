#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"

namespace Game::Gameplay {

// The pause screen (screen type Pause).
class PauseView : public ScreenView {
public:
    PauseView() { SetScreenType(Gameplay::ScreenType::Pause); }

    static void Register(Engine::TypeBuilder<PauseView> type) { type.Base<ScreenView>(); }
};

} // namespace Game::Gameplay
