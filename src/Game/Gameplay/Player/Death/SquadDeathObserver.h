#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Gameplay {

class Squad;

// When the whole squad is dead: the lose screen, a save, the input off and the HUD and quest
// tracker hidden; the game cycle keeps running behind it. A revive gives them back.
class SquadDeathObserver : public virtual Modules::Gameplay::IGameStartListener,
                           public virtual Modules::Gameplay::IGameFinishListener {
public:
    void OnStartGame() override;
    void OnFinishGame() override;

    void OnSquadDeath();
    void OnSquadRevived();

private:
    std::weak_ptr<Squad> _squad;
};

} // namespace Game::Gameplay
