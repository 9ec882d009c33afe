/*
 * Runs a routine beside the logo's fade-out that raises the camera's noise gain frame by frame.
 */
#include "Game/App/LogoView.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"

namespace App {

void LogoView::Hide() {
    // Without a camera the earlier noise reference stays; if that is empty too, the ramp runs
    // without effect.
    if (auto camera = _virtualCamera.lock()) _noize = camera->Noise();
    StartRoutine(NoiseRoutine());
    FadeScaleUIView::Hide();
}

Engine::Routine LogoView::NoiseRoutine() {
    const float duration = EffectDuration() - 0.2f;
    // Also true for NaN. A fade of 0.2 s or less ends here, which keeps the division below from a
    // zero divisor.
    if (!(duration > 0.0f)) co_return;
    float elapsed = 0.0f;
    while (true) {
        co_await Engine::NextFrame();
        // Capped so the last step lands on the full amplitude: a 1.0 s fade gives a duration of
        // 0.8, and 0.4 s in the gain is half.
        elapsed = std::min(elapsed + Engine::Time::DeltaTime(), duration);
        if (auto noise = _noize.lock()) noise->SetAmplitudeGain(_noizeAmplitude * std::clamp(elapsed / duration, 0.0f, 1.0f));
        if (elapsed >= duration) co_return;
    }
}

void LogoView::Register(Engine::TypeBuilder<LogoView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>()
        .Field("virtualCamera", &LogoView::_virtualCamera)
        .Field("noizeAmplitude", &LogoView::_noizeAmplitude);
}

static const Engine::TypeRegistration<LogoView> s_type{"App::LogoView"};

} // namespace App
