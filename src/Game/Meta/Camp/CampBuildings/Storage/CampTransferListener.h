#pragma once

#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// At camp start the mission inventory goes into the storage, then the game is saved.
class CampTransferListener : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;
};

} // namespace Game::Meta
