#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Physics {

// The physics body of a scene object.
class Rigidbody : public Engine::Component {};

} // namespace Engine::Physics
