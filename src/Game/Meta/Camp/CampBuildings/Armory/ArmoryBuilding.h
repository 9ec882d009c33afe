#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The armory building.
class ArmoryBuilding : public virtual Engine::Object {};

} // namespace Game::Meta
