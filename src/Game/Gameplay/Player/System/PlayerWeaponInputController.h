#pragma once

#include "Engine/Core/Object.h"

namespace Game::Core {

// The player's weapon input.
class PlayerWeaponInputController : public virtual Engine::Object {};

} // namespace Game::Core
