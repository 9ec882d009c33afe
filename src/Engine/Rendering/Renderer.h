#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Rendering {

// Draws a scene object.
class Renderer : public Engine::Component {};

} // namespace Engine::Rendering
