#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Relays the named events of an animation state machine to subscribed callbacks.
class AnimatorDispatcher : public virtual Engine::Object {};

} // namespace Game::Gameplay
