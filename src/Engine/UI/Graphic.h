#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"

namespace Engine::UI {

// What a UI picture or text shares: its colour and whether pointers can hit it.
class Graphic : public Component {
public:
    Engine::Color Color() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }
    bool RaycastTarget() const noexcept { return _raycastTarget; }
    void SetRaycastTarget(bool target) noexcept { _raycastTarget = target; }

    static void Register(Engine::TypeBuilder<Graphic> type) {
        type.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
    }

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine::UI
