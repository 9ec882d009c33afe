#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Physics {

// The collision shape of a scene object.
class Collider : public Engine::Component {};

} // namespace Engine::Physics
