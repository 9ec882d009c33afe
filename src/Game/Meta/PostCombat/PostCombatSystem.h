#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The mission-complete flow.
class PostCombatSystem : public virtual Engine::Object {};

} // namespace Game::Meta
