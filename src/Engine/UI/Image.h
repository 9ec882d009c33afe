#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

namespace Engine::UI {

// A UI picture. Declared with the colour that fades and colour tweens change; the UI toolkit
// completes it.
class Image : public Component {
public:
    Engine::Color Color() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }

private:
    Engine::Color _color = Engine::Color::White();
};

} // namespace Engine::UI
