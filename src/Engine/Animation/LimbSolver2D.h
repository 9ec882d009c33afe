#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Animation {

// Bends a two-bone limb towards its target.
class LimbSolver2D : public Engine::Component {};

} // namespace Engine::Animation
