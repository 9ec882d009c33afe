/*
 * Drives the countdown and raises its events. Each method writes its state before raising, so a
 * handler that reads the countdown sees the new values.
 */
#include "Plugins/Corvel/Elements/Time/Countdown.h"

#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Time/TimeUtils.h"

namespace Corvel::Elements {

// Raises nothing, even when the countdown begins as playing.
Countdown::Countdown(float duration, bool isPlaying)
    : _duration(duration), _remainingTime(duration), _isPlaying(isPlaying) {}

void Countdown::Start() {
    if (_isPlaying) return;
    _isPlaying = true;
    OnStarted.Invoke();
}

void Countdown::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    OnStopped.Invoke();
}

float Countdown::GetProgress() const {
    // Avoids dividing by zero. Otherwise 4 left of 10 gives 0.6.
    if (_duration == 0.0f) return 0.0f;
    return 1.0f - _remainingTime / _duration;
}

void Countdown::SetProgress(float progress) {
    progress = Detail::ClampProgress(progress);
    _remainingTime = (1.0f - progress) * _duration;
    OnTimeChanged.Invoke(float{_remainingTime});
    OnProgressChanged.Invoke(progress);
}

void Countdown::SetTime(float time) {
    if (time < 0.0f) return;
    if (_duration < time) time = _duration;
    // A change within the tolerance is dropped without events.
    if (!Detail::DiffersByMoreThanEpsilon(time, _remainingTime)) return;
    _remainingTime = time;
    OnTimeChanged.Invoke(time);
    OnProgressChanged.Invoke(GetProgress());
}

void Countdown::SetDuration(float duration) {
    if (duration < 0.0f || !Detail::DiffersByMoreThanEpsilon(duration, _duration)) return;
    // The remaining time is kept; Reset is what takes up the new duration.
    _duration = duration;
    OnDurationChanged.Invoke(duration);
}

void Countdown::Reset() {
    _remainingTime = _duration;
    OnReset.Invoke();
}

void Countdown::ResetAndStart() {
    // Reset comes first so that OnStarted handlers see the full time. When already playing, Start
    // returns early and only OnReset is raised.
    Reset();
    Start();
}

void Countdown::Tick(float deltaTime) {
    if (!_isPlaying) return;
    // With 1 left and ticks of 0.6, the time goes to 0.4, then -0.2, and the third tick completes.
    if (_remainingTime > 0.0f) {
        _remainingTime -= deltaTime;
        OnTimeChanged.Invoke(float{_remainingTime});
        OnProgressChanged.Invoke(GetProgress());
        return;
    }
    // Cleared before OnCompleted, so a handler can call ResetAndStart and the countdown keeps
    // running. OnStopped is not raised here.
    _isPlaying = false;
    _remainingTime = 0.0f;
    OnCompleted.Invoke();
}

void Countdown::Register(Engine::TypeBuilder<Countdown> type) {
    type.Field("duration", &Countdown::_duration)
        .Field("remainingTime", &Countdown::_remainingTime);
}

static const Engine::TypeRegistration<Countdown> s_type{"Corvel::Elements::Countdown"};

} // namespace Corvel::Elements
