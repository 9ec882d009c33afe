#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// An item inventory.
class Inventory : public virtual Engine::Object {};

} // namespace Game::Meta
