#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// Starts and finishes camp building upgrades and holds building levels.
class BuildingUpgradeController : public virtual Engine::Object {};

} // namespace Game::Meta
