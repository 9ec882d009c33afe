#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

// A scroll view: a content rectangle moved within a viewport. Its position is the normalised
// scroll offset (0..1 on each axis; (0, 0) bottom left).
class ScrollRect : public Component {
public:
    std::shared_ptr<Engine::RectTransform> Content() const { return _content.lock(); }
    void SetContent(const std::shared_ptr<Engine::RectTransform>& content) { _content = content; }
    bool Horizontal() const noexcept { return _horizontal; }
    void SetHorizontal(bool on) noexcept { _horizontal = on; }
    bool Vertical() const noexcept { return _vertical; }
    void SetVertical(bool on) noexcept { _vertical = on; }

    Engine::Vector2 NormalizedPosition() const noexcept { return _position; }
    // Held in 0..1 on each axis; notifies on a real change.
    void SetNormalizedPosition(Engine::Vector2 position);
    float HorizontalNormalizedPosition() const noexcept { return _position.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, _position.y}); }
    float VerticalNormalizedPosition() const noexcept { return _position.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({_position.x, y}); }

    UIEvent<Engine::Vector2>& OnValueChanged() noexcept { return _onValueChanged; }

    static void Register(Engine::TypeBuilder<ScrollRect> type);

private:
    std::weak_ptr<Engine::RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = true;
    Engine::Vector2 _position = {0.0f, 1.0f}; // starts at the top
    UIEvent<Engine::Vector2> _onValueChanged;
};

} // namespace Engine::UI
