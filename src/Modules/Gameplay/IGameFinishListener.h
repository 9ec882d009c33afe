#pragma once

#include "Modules/Gameplay/IGameListener.h"

namespace Modules::Gameplay {

// Told before the cycle enters FINISH.
class IGameFinishListener : public virtual IGameListener {
public:
    virtual void OnFinishGame() = 0;
};

} // namespace Modules::Gameplay
