#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Engine/Math/Vector2.h"
#include "Game/Tweens/PropertyTween.h"

// Tweens a UI element's size (its size delta).
class UISizeDelta_Tween : public PropertyTween<Engine::Vector2, Engine::RectTransform, &Engine::RectTransform::SizeDelta,
                                               &Engine::RectTransform::SetSizeDelta> {
public:
    // Record the current size as the base or lerp state.
    void SetBaseTransform();
    void SetTransformToLerp();
    // Lerp size := the given rect's size; then a run toward it.
    void ForceStartTween(const std::shared_ptr<Engine::RectTransform>& newRectTransform);
    void StartTween_Debug() { StartTween_ToLerp(); }

    static void Register(Engine::TypeBuilder<UISizeDelta_Tween> type);

private:
    std::shared_ptr<Engine::RectTransform> Rect() const;
};
