/*
 * Binds the shared property tween to a sprite renderer's colour accessors; unlike the palette
 * tweens, it has one stored lerp colour.
 */
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Tweens/PropertyTween.h"

// Tweens a sprite renderer's colour.
class SpriteColorLerp_Tween : public PropertyTween<Engine::Color, Engine::Rendering::SpriteRenderer, &Engine::Rendering::SpriteRenderer::Color, &Engine::Rendering::SpriteRenderer::SetColor> {
public:
    static void Register(Engine::TypeBuilder<SpriteColorLerp_Tween> type);
};
