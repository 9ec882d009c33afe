#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Engine::Rendering {

// Draws a line through a list of points.
class LineRenderer : public Renderer {};

} // namespace Engine::Rendering
