#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The presenter of the player inventory view.
class PlayerInventoryViewPresenter : public virtual Engine::Object {};

} // namespace Game::Meta
