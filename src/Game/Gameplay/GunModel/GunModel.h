#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Lays out a gun from the part models of its details.
class GunModel : public virtual Engine::Object {};

} // namespace Game::Gameplay
