/*
 * Binds the shared property tween to a canvas group's alpha accessors; timing, start and end
 * states are inherited.
 */
#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Game/Tweens/PropertyTween.h"

// Tweens a canvas group's alpha.
class CanvasGroupAlphaLerp_Tween : public PropertyTween<float, Engine::UI::CanvasGroup, &Engine::UI::CanvasGroup::Alpha, &Engine::UI::CanvasGroup::SetAlpha> {
public:
    static void Register(Engine::TypeBuilder<CanvasGroupAlphaLerp_Tween> type);
};
