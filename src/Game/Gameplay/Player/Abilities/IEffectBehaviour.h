#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Game::Gameplay {

// The role of a timed effect living on an entity as a behaviour (burning, stun, heal over time);
// such behaviours move to the next hero when the squad switches.
class IEffectBehaviour : public virtual Corvel::Entities::IEntityBehaviour {};

} // namespace Game::Gameplay
