#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Body zone by collider.
class RevertedBodyParts : public virtual Engine::Object {};

} // namespace Game::Gameplay
