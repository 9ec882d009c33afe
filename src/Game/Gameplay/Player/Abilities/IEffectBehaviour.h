#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Game::Gameplay {

// The role of a timed effect living on an entity as a behaviour (burning, stun, heal over time);
// such behaviours move to the next hero when the squad switches, and Delete takes one off its entity.
class IEffectBehaviour : public virtual Corvel::Entities::IEntityBehaviour {
public:
    virtual void Delete() = 0;
};

} // namespace Game::Gameplay
