#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Engine::Rendering {

// Draws the trail a moving object leaves.
class TrailRenderer : public Renderer {};

} // namespace Engine::Rendering
