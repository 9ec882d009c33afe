#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"

namespace Game::Gameplay {

// The lose screen (screen type LoseView).
class LoseView : public ScreenView {
public:
    LoseView() { SetScreenType(Gameplay::ScreenType::LoseView); }

    static void Register(Engine::TypeBuilder<LoseView> type) { type.Base<ScreenView>(); }
};

} // namespace Game::Gameplay
