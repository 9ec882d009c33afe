#pragma once

#include "Modules/Gameplay/IGameListener.h"

namespace Modules::Gameplay {

// Ticked every frame while the cycle plays.
class IGameTickable : public virtual IGameListener {
public:
    virtual void Tick(float deltaTime) = 0;
};

} // namespace Modules::Gameplay
