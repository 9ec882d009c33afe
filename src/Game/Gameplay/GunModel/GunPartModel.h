#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// One part model of a gun detail.
class GunPartModel : public Engine::Component {};

} // namespace Game::Gameplay
