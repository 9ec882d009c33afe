#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// Relays the named events of an animation state machine to subscribed callbacks.
class AnimatorDispatcher : public Engine::Component {};

} // namespace Game::Gameplay
