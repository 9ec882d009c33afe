/*
 * Registers the sprite renderer's own fields on top of those of Renderer, which lists the sorting
 * order, shared material and probe anchor itself.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Rendering {

void SpriteRenderer::Register(Engine::TypeBuilder<SpriteRenderer> type)
{
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX);
}

static const Engine::TypeRegistration<SpriteRenderer> s_spriteRendererType{"Engine::Rendering::SpriteRenderer"};

} // namespace Engine::Rendering
