#pragma once

#include "Modules/Gameplay/IGameListener.h"

namespace Modules::Gameplay {

// Ticked every fixed step while the cycle plays.
class IGameFixedTickable : public virtual IGameListener {
public:
    virtual void FixedTick(float deltaTime) = 0;
};

} // namespace Modules::Gameplay
