#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Engine::Presentation {

// Where a canvas lies on the screen: its rectangle is stretched over the whole window, so UI
// authored for one screen size fills another. A canvas without a rectangle of its own places its
// children in screen pixels.
struct CanvasSpace {
    Engine::Vector2 origin{0, 0}; // canvas point at the screen's bottom left
    Engine::Vector2 scale{1, 1};  // screen pixels per canvas unit

    static CanvasSpace Of(const Engine::GameObject& canvas, int screenWidth, int screenHeight);

    Engine::Vector2 ToScreen(Engine::Vector3 point) const noexcept {
        return {(point.x - origin.x) * scale.x, (point.y - origin.y) * scale.y};
    }
    Engine::Vector2 ToCanvas(Engine::Vector2 screen) const noexcept {
        return {screen.x / scale.x + origin.x, screen.y / scale.y + origin.y};
    }
};

} // namespace Engine::Presentation
