/*
 * Builds the timer, scale and fade tweens that views use to appear and disappear. The public show
 * and hide methods add interactivity and callbacks around two private builders, which give each
 * view tween its ease, unscaled time and link. No state is kept here, so overlapping calls on one
 * view are up to the caller.
 */
#include "Modules/Extensions/TweenUseCases.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

namespace Modules::Extensions {

namespace {

// One getter and one setter for every timer, so a timer costs one tween and nothing else.
float TimerValue() { return 0.0f; }
void IgnoreTimerValue(float) {}

} // namespace

Engine::Tween TweenUseCases::Timer(float time) {
    return Engine::Tweens::To(&TimerValue, &IgnoreTimerValue, 1.0f, time);
}

// Shared by the scale methods, for showing and hiding alike: the direction comes from params
// alone, so StartValue 1 with EndValue 0 shrinks the view. A null view gets no tween, and
// onComplete is then not called.
void TweenUseCases::ScaleFrom(const std::shared_ptr<Engine::RectTransform>& view, const TweenParams& params,
                              const Engine::Action<>& onComplete) {
    if (!view) return;
    // Written before the tween is made, so the view leaves its previous size at once.
    view->SetLocalScale(Engine::Vector3::One() * params.StartValue);
    Engine::Tween tween = Engine::Tweens::Scale(view, params.EndValue, params.Duration);
    tween.SetEase(params.Ease).SetUnscaled(true).SetLink(view->GameObject());
    if (onComplete) tween.OnComplete(onComplete);
}

// Uses just Duration and Ease of params; the target is alpha, and StartValue and EndValue play no
// part. The tween is returned so that the hide methods can attach their completion to it.
Engine::Tween TweenUseCases::FadeTo(const BaseUI::ICanvasGroupView& view, float alpha, const TweenParams& params) {
    Engine::Tween tween = Engine::Tweens::Fade(view.CanvasGroup(), alpha, params.Duration);
    std::shared_ptr<Engine::RectTransform> rect = view.RectTransform();
    tween.SetEase(params.Ease).SetUnscaled(true).SetLink(rect ? rect->GameObject() : nullptr);
    return tween;
}

// onStart runs after the tween is created, and also when view is null.
void TweenUseCases::ScaleShow(const std::shared_ptr<Engine::RectTransform>& view, const TweenParams& params,
                              const Engine::Action<>& onStart) {
    ScaleFrom(view, params, {});
    if (onStart) onStart();
}

void TweenUseCases::ScaleHide(const std::shared_ptr<Engine::RectTransform>& view, const TweenParams& params,
                              const Engine::Action<>& onComplete) {
    ScaleFrom(view, params, onComplete);
}

// A null view skips onStart as well, unlike ScaleShow.
void TweenUseCases::FadeShow(const std::shared_ptr<BaseUI::ICanvasGroupView>& view, const TweenParams& params,
                             const Engine::Action<>& onStart) {
    if (!view) return;
    if (auto group = view->CanvasGroup()) group->SetInteractable(true);
    FadeTo(*view, 1.0f, params);
    if (onStart) onStart();
}

void TweenUseCases::FadeHide(const std::shared_ptr<BaseUI::ICanvasGroupView>& view, const TweenParams& params,
                             const Engine::Action<>& onComplete) {
    if (!view) return;
    // Switched off before the fade rather than at its end, so the view is already not interactable
    // while still visible.
    if (auto group = view->CanvasGroup()) group->SetInteractable(false);
    Engine::Tween fade = FadeTo(*view, 0.0f, params);
    if (onComplete) fade.OnComplete(onComplete);
}

void TweenUseCases::ScaleFadeShow(const std::shared_ptr<BaseUI::ICanvasGroupView>& view,
                                  const TweenParams& scaleParams, const TweenParams& fadeParams,
                                  const Engine::Action<>& onStart) {
    if (!view) return;
    // Runs before the view is changed, so the callback still sees the old scale and interactivity;
    // FadeShow calls it last.
    if (onStart) onStart();
    if (auto group = view->CanvasGroup()) group->SetInteractable(true);
    ScaleFrom(view->RectTransform(), scaleParams, {});
    FadeTo(*view, 1.0f, fadeParams);
}

void TweenUseCases::ScaleFadeHide(const std::shared_ptr<BaseUI::ICanvasGroupView>& view,
                                  const TweenParams& scaleParams, const TweenParams& fadeParams,
                                  const Engine::Action<>& onComplete) {
    if (!view) return;
    if (auto group = view->CanvasGroup()) group->SetInteractable(false);
    // The scale tween gets no callback, as the fade alone reports the end: with a 0.5 s scale and
    // a 0.3 s fade, onComplete comes while the view is still scaling.
    ScaleFrom(view->RectTransform(), scaleParams, {});
    Engine::Tween fade = FadeTo(*view, 0.0f, fadeParams);
    if (onComplete) fade.OnComplete(onComplete);
}

} // namespace Modules::Extensions
