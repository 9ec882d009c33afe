#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine::Input {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };

// One finger on the screen during a frame, in screen pixels.
struct Touch {
    int fingerId = 0;
    Engine::Vector2 position = Engine::Vector2::Zero();
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine::Input
