#pragma once

namespace Engine::UI {

// A fixed size asked of an immediate-mode layout element; 0 leaves that side to the layout.
struct GuiSize {
    float width = 0.0f;
    float height = 0.0f;
};

} // namespace Engine::UI
