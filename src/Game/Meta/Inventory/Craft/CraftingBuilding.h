#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The crafting building with its craft slots.
class CraftingBuilding : public virtual Engine::Object {};

} // namespace Game::Meta
