/*
 * Keeps a light's colour, intensity and range as plain values, white, 1 and 10 until they are set.
 * The setters neither clamp nor check their input, and Register exposes the same fields to the
 * type builder, so registered and accessor values cannot differ.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"

namespace Engine::Rendering {

// A light: its colour, intensity and reach.
class Light : public Engine::Component {
public:
    Engine::Color Color() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }
    float Intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity) noexcept { _intensity = intensity; }
    float Range() const noexcept { return _range; }
    void SetRange(float range) noexcept { _range = range; }

    static void Register(Engine::TypeBuilder<Light> type) {
        type.Field("color", &Light::_color).Field("intensity", &Light::_intensity).Field("range", &Light::_range);
    }

private:
    Engine::Color _color = Engine::Color::White();
    float _intensity = 1.0f;
    float _range = 10.0f;
};

} // namespace Engine::Rendering
