#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine::Rendering {

// Draws a sprite tinted by a colour, ordered among sprites by its sorting order; a missing sprite
// draws nothing.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const noexcept { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) noexcept { _sprite = std::move(sprite); }
    Engine::Color Color() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }
    bool FlipX() const noexcept { return _flipX; }
    void SetFlipX(bool flip) noexcept { _flipX = flip; }

    static void Register(Engine::TypeBuilder<SpriteRenderer> type);

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    Engine::Color _color = Engine::Color::White();
    bool _flipX = false;
};

} // namespace Engine::Rendering
