#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The record of one shot that hit.
class ShootInfo : public virtual Engine::Object {};

} // namespace Game::Gameplay
