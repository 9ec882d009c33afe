#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Puts an enemy's bones back into their start pose.
class BoneResetter : public virtual Engine::Object {};

} // namespace Game::Gameplay
