#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Nav {

// A scene's navigation mesh.
class NavMeshSurface : public Engine::Component {};

} // namespace Engine::Nav
