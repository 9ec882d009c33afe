#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/Tween.h"
#include "Modules/BaseUI/ICanvasGroupView.h"
#include "Modules/BaseUI/Tween/TweenParams.h"

namespace Modules::Extensions {

// Ready-made tweens: a do-nothing timer, and the show and hide tweens of views. The show and hide
// tweens run in real time (they play while the game is paused) and are tied to the view's
// object; none stops a tween already running on the same target or touches raycast blocking.
// A missing onStart or onComplete is skipped.
class TweenUseCases {
public:
    using TweenParams = BaseUI::Tween::TweenParams;

    // A tween of a dummy value from 0 to 1 over `time` seconds of game time, with the default
    // ease, that changes nothing: attach the completion (and a link) to use it as a delay.
    static Engine::Tween Timer(float time);

    // Scales the view from StartValue to EndValue over Duration with Ease; onStart at once.
    static void ScaleShow(const std::shared_ptr<Engine::RectTransform>& view, const TweenParams& params,
                          const Engine::Action<>& onStart = {});
    // The same scale tween; onComplete when it completes.
    static void ScaleHide(const std::shared_ptr<Engine::RectTransform>& view, const TweenParams& params,
                          const Engine::Action<>& onComplete = {});
    // Makes the group interactable and fades it to 1 over Duration with Ease; onStart at once.
    static void FadeShow(const std::shared_ptr<BaseUI::ICanvasGroupView>& view, const TweenParams& params,
                         const Engine::Action<>& onStart = {});
    // Makes the group not interactable and fades it to 0; onComplete when the fade completes.
    static void FadeHide(const std::shared_ptr<BaseUI::ICanvasGroupView>& view, const TweenParams& params,
                         const Engine::Action<>& onComplete = {});
    // onStart first; interactable; the scale tween of scaleParams and a fade to 1 with fadeParams.
    static void ScaleFadeShow(const std::shared_ptr<BaseUI::ICanvasGroupView>& view, const TweenParams& scaleParams,
                              const TweenParams& fadeParams, const Engine::Action<>& onStart = {});
    // Not interactable; the scale tween; a fade to 0; onComplete when the fade completes.
    static void ScaleFadeHide(const std::shared_ptr<BaseUI::ICanvasGroupView>& view, const TweenParams& scaleParams,
                              const TweenParams& fadeParams, const Engine::Action<>& onComplete = {});

private:
    static void ScaleFrom(const std::shared_ptr<Engine::RectTransform>& view, const TweenParams& params,
                          const Engine::Action<>& onComplete);
    static Engine::Tween FadeTo(const BaseUI::ICanvasGroupView& view, float alpha, const TweenParams& params);
};

} // namespace Modules::Extensions
