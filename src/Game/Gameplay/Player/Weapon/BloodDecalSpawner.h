#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Spawns blood decals.
class BloodDecalSpawner : public virtual Engine::Object {};

} // namespace Game::Gameplay
