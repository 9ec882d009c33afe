#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Animation {

// The animation state machine of a scene object.
class Animator : public Engine::Component {};

} // namespace Engine::Animation
