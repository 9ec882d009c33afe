#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// An inventory view.
class InventoryView : public virtual Engine::Object {};

} // namespace Game::Meta
