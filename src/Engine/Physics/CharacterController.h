#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Physics {

// Moves a character and reports its ground contact.
class CharacterController : public Engine::Component {};

} // namespace Engine::Physics
