#pragma once

#include <memory>

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

// A UI picture: a sprite tinted by its colour, drawn up to its fill amount.
class Image : public Graphic {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const noexcept { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) noexcept { _sprite = std::move(sprite); }
    float FillAmount() const noexcept { return _fillAmount; }
    // Held in 0..1.
    void SetFillAmount(float amount) noexcept { _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

    static void Register(Engine::TypeBuilder<Image> type);

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    float _fillAmount = 1.0f;
};

} // namespace Engine::UI
