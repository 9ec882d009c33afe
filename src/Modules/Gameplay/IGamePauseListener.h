#pragma once

#include "Modules/Gameplay/IGameListener.h"

namespace Modules::Gameplay {

// Told before the cycle goes from PLAY to PAUSE.
class IGamePauseListener : public virtual IGameListener {
public:
    virtual void OnPauseGame() = 0;
};

} // namespace Modules::Gameplay
