/*
 * Show and Hide both go through StartFade, which keeps a single Fade routine going; the routine
 * raises the overlay, sits out two waits and lets RunStep switch the contents. Awake has to come
 * first, since it builds both waits.
 */
#include "Game/App/AfterFadeScreenView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"

namespace App {

void AfterFadeScreenView::Awake() {
    BaseUIView::Awake();
    auto overlay = _fadeScaleUI.lock();
    // Built once and reused by each fade, so later changes to _delay are not picked up. With a
    // delay of 0.5 and an effect of 0.3, the contents change after 0.8 seconds.
    _stayDelay.emplace(_delay);
    _effectDelay.emplace(overlay ? overlay->EffectDuration() : 0.0f);
}

void AfterFadeScreenView::Show() {
    if (auto group = _canvasGroup.lock()) {
        // Made transparent before the base class shows the view, so nothing is seen until RunStep
        // restores the alpha.
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
    }
    BaseUIView::Show();
    StartFade(Step::ShowContents);
}

void AfterFadeScreenView::Hide() {
    if (auto group = _canvasGroup.lock()) group->SetInteractable(false);
    StartFade(Step::HideContents);
}

void AfterFadeScreenView::StartFade(Step step) {
    // Two routines side by side would share the same wait objects.
    StopRoutine(_fadeRoutine);
    _fadeRoutine = StartRoutine(Fade(step));
}

Engine::Routine AfterFadeScreenView::Fade(Step step) {
    if (auto overlay = _fadeScaleUI.lock()) overlay->Show();
    co_await *_effectDelay;
    co_await *_stayDelay;
    RunStep(step);
    // Hiding the contents deactivates this object, which ends the routine at its next wait;
    // the overlay is let go first.
    if (auto overlay = _fadeScaleUI.lock()) overlay->Hide();
}

void AfterFadeScreenView::RunStep(Step step) {
    if (step == Step::HideContents) {
        BaseUIView::Hide();
        return;
    }
    if (auto group = _canvasGroup.lock()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
    }
}

void AfterFadeScreenView::Register(Engine::TypeBuilder<AfterFadeScreenView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("canvasGroup", &AfterFadeScreenView::_canvasGroup)
        .Field("fadeScaleUI", &AfterFadeScreenView::_fadeScaleUI)
        .Field("delay", &AfterFadeScreenView::_delay);
}

static const Engine::TypeRegistration<AfterFadeScreenView> s_type{"App::AfterFadeScreenView"};

} // namespace App
