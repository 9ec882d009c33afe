/*
 * Implements a repeating clock: ticks add time while it plays, and reaching the period raises a
 * signal and subtracts one period. The setters store before they signal, so a listener reads the
 * new state. Start and Stop keep the counted time, so playing resumes mid-period.
 */
#include "Plugins/Corvel/Elements/Time/Period.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Time/TimeUtils.h"

namespace Corvel::Elements {

void Period::Start() {
    if (_isPlaying) return;
    _isPlaying = true;
    OnStarted.Invoke();
}

void Period::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    OnStopped.Invoke();
}

void Period::SetProgress(float progress) {
    progress = Detail::ClampProgress(progress);
    _currentTime = progress * _period;
    OnTimeChanged.Invoke(float{_currentTime});
    OnProgressChanged.Invoke(progress);
}

void Period::SetTime(float time) {
    if (time < 0.0f) return;
    if (_period < time) time = _period;
    if (!Detail::DiffersByMoreThanEpsilon(time, _currentTime)) return;
    _currentTime = time;
    OnTimeChanged.Invoke(time);
}

void Period::SetDuration(float duration) {
    // The counted time stays as it is, so a period shortened below it ends on the next playing
    // tick.
    if (duration < 0.0f || !Detail::DiffersByMoreThanEpsilon(duration, _period)) return;
    _period = duration;
    OnDurationChanged.Invoke(duration);
}

void Period::Tick(float deltaTime) {
    if (!_isPlaying) {
        Engine::Log::Warning("Period is not playing!");
        return;
    }
    _currentTime += deltaTime;
    if (_currentTime >= _period) {
        // Listeners see the time before it wraps: with period 2 and time 1.9, a 0.3 tick signals
        // at 2.2, then leaves 0.2.
        OnPeriod.Invoke();
        // Read again: a callback may have changed the time or the period.
        _currentTime -= _period;
    }
}

void Period::Register(Engine::TypeBuilder<Period> type) {
    type.Field("period", &Period::_period);
}

static const Engine::TypeRegistration<Period> s_type{"Corvel::Elements::Period"};

} // namespace Corvel::Elements
