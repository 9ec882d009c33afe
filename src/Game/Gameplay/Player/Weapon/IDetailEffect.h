#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// A gun detail's effect on its weapon.
class IDetailEffect : public virtual Engine::Object {};

} // namespace Game::Gameplay
