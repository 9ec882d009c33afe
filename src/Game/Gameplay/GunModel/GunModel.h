#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// Lays out a gun from the part models of its details.
class GunModel : public Engine::Component {};

} // namespace Game::Gameplay
