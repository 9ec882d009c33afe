#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine::UI {

// One pointer event: which pointer (touch index, or -1 for the mouse) and where, in screen pixels.
struct PointerEventData {
    int pointerId = -1;
    Engine::Vector2 position = Engine::Vector2::Zero();
};

} // namespace Engine::UI
