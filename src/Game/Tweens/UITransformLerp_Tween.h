#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Game/Tweens/PoseTween.h"

// Tweens a UI element's local position, rotation and scale.
class UITransformLerp_Tween : public PoseTween<Engine::RectTransform> {
public:
    // Lerp state := the given rect's world position, world rotation (Euler degrees, positive) and
    // local scale, applied as local values; then a run toward it.
    void ForceStartTween(const std::shared_ptr<Engine::RectTransform>& newRectTransform);

    static void Register(Engine::TypeBuilder<UITransformLerp_Tween> type);
};
