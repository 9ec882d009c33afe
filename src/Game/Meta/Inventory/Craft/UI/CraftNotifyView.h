#pragma once

#include <memory>

#include "Engine/Tweens/Tween.h"
#include "Game/Tweens/TransformLerp_Tween.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// The one-line notification: slides in, stays `_delay` seconds after the show tween (game
// time), slides out and hides. Showing again restarts the slide-in and the whole wait.
class CraftNotifyView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    void Show() override;

    void SetTweens(const std::shared_ptr<TransformLerp_Tween>& showTween, const std::shared_ptr<TransformLerp_Tween>& hideTween) {
        _showTween = showTween;
        _hideTween = hideTween;
    }
    void SetDelay(float delay) noexcept { _delay = delay; }

    static void Register(Engine::TypeBuilder<CraftNotifyView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerCompleted();
    void OnHideTweenCompleted() { Hide(); }

    std::weak_ptr<TransformLerp_Tween> _showTween;
    std::weak_ptr<TransformLerp_Tween> _hideTween;
    float _delay = 1.0f;
    Engine::Tween _timerTween;
    std::weak_ptr<TransformLerp_Tween> _boundHideTween;
};

} // namespace Game::Meta
