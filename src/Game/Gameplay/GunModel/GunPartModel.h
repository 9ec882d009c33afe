#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// One part model of a gun detail.
class GunPartModel : public virtual Engine::Object {};

} // namespace Game::Gameplay
