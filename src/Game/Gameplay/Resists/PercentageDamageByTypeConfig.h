#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Explosion damage as a percentage of hit points, by entity kind.
class PercentageDamageByTypeConfig : public virtual Engine::Object {};

} // namespace Game::Gameplay
