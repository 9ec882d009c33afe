#pragma once

namespace Engine::UI {

// Where a text's lines sit in its rectangle: vertically upper, middle or lower, and each line
// left, centred or right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

} // namespace Engine::UI
