#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/UI/LoseViewPresenter.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Gameplay {

// Starts and finishes the context's lose-screen presenter with the game.
class LoseViewListener : public virtual Modules::Gameplay::IGameStartListener,
                         public virtual Modules::Gameplay::IGameFinishListener {
public:
    void OnStartGame() override;
    void OnFinishGame() override;

private:
    std::weak_ptr<LoseViewPresenter> _loseViewPresenter;
};

} // namespace Game::Gameplay
