#pragma once

#include "Modules/Gameplay/IGameListener.h"

namespace Modules::Gameplay {

// Told before the cycle enters PLAY for the first time.
class IGameStartListener : public virtual IGameListener {
public:
    virtual void OnStartGame() = 0;
};

} // namespace Modules::Gameplay
