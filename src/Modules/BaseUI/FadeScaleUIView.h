#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Modules::BaseUI {

// A lockable panel that fades its canvas group and, optionally, pops its scale object in and
// out. Both run in real time, so they play while the game is paused. OnShow and OnHide are
// raised at once, not when the tweens end; the object is deactivated when a hide's fade
// completes unless a show came in between.
class FadeScaleUIView : public LockedUIView {
public:
    void Show() override;
    void Hide() override;
    // Hidden and deactivated now; running tweens are left to a later Show to kill.
    void HideImmediately();

    float EffectDuration() const noexcept { return _effectDuration; }

    void SetCanvasGroup(const std::shared_ptr<Engine::UI::CanvasGroup>& group) { _canvasGroup = group; }
    void SetScaleObject(const std::shared_ptr<Engine::RectTransform>& scaleObject) { _scaleObject = scaleObject; }

    static void Register(Engine::TypeBuilder<FadeScaleUIView> type);

private:
    void OnHideFadeCompleted();

    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    float _effectDuration = 0.7f;
    bool _useScale = true;
    std::weak_ptr<Engine::RectTransform> _scaleObject;
    float _scale_Show = 1.0f;
    float _scale_Hide = 0.0f;
    bool _hide = false;
    Engine::Tween _fadeTween;
    Engine::Tween _scaleTween;
};

} // namespace Modules::BaseUI
