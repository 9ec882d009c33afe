/*
 * Builds run-time sprites from a texture, a rectangle and a pivot, leaving name and path empty,
 * and registers the sprite type for data.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Data/TypeRegistration.h"

std::shared_ptr<Engine::Sprite> Engine::Sprite::Create(std::shared_ptr<Rendering::Texture2D> texture, Engine::Rect rect,
                                                       Engine::Vector2 pivot)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    return sprite;
}

static const Engine::TypeRegistration<Engine::Sprite> s_type{"Engine::Sprite"};
