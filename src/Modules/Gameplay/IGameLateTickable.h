#pragma once

#include "Modules/Gameplay/IGameListener.h"

namespace Modules::Gameplay {

// Ticked every late frame while the cycle plays.
class IGameLateTickable : public virtual IGameListener {
public:
    virtual void LateTick(float deltaTime) = 0;
};

} // namespace Modules::Gameplay
