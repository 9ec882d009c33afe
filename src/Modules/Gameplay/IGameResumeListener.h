#pragma once

#include "Modules/Gameplay/IGameListener.h"

namespace Modules::Gameplay {

// Told before the cycle goes from PAUSE back to PLAY.
class IGameResumeListener : public virtual IGameListener {
public:
    virtual void OnResumeGame() = 0;
};

} // namespace Modules::Gameplay
