#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"

namespace Engine::Rendering {

// A lens flare drawn where its object's light source appears: its brightness and tint.
class LensFlare : public Engine::Component {
public:
    float Intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity) noexcept { _intensity = intensity; }
    Engine::Color Color() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }

    static void Register(Engine::TypeBuilder<LensFlare> type) {
        type.Field("intensity", &LensFlare::_intensity).Field("color", &LensFlare::_color);
    }

private:
    float _intensity = 1.0f;
    Engine::Color _color = Engine::Color::White();
};

} // namespace Engine::Rendering
