#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Nav {

// Moves a scene object over the navigation mesh.
class NavMeshAgent : public Engine::Component {};

} // namespace Engine::Nav
