/*
 * Binds the shared property tween to a light's intensity accessors; timing, start and end states
 * are inherited.
 */
#pragma once

#include "Engine/Rendering/Light.h"
#include "Game/Tweens/PropertyTween.h"

// Tweens a light's intensity.
class LightIntencity_Tween : public PropertyTween<float, Engine::Rendering::Light, &Engine::Rendering::Light::Intensity, &Engine::Rendering::Light::SetIntensity> {
public:
    static void Register(Engine::TypeBuilder<LightIntencity_Tween> type);
};
