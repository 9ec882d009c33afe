#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// Spawns blood decals.
class BloodDecalSpawner : public Engine::Component {};

} // namespace Game::Gameplay
