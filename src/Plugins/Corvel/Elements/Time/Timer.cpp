/*
 * Implements a one-shot clock that adds tick time until its duration is reached and then stops
 * itself. Starting, stopping and completing share one playing flag, changed before the matching
 * signal is raised. Stopping keeps the time, so going back to zero takes one of the reset methods.
 */
#include "Plugins/Corvel/Elements/Time/Timer.h"

#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Time/TimeUtils.h"

namespace Corvel::Elements {

// A timer built as playing ticks at once, without OnStarted.
Timer::Timer(float duration, bool isPlaying) : _duration(duration), _isPlaying(isPlaying) {}

void Timer::Start() {
    if (_isPlaying) return;
    _isPlaying = true;
    OnStarted.Invoke();
}

void Timer::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    OnStopped.Invoke();
}

void Timer::SetProgress(float progress) {
    progress = Detail::ClampProgress(progress);
    _currentTime = progress * _duration;
    OnTimeChanged.Invoke(float{_currentTime});
    OnProgressChanged.Invoke(progress);
}

void Timer::SetTime(float time) {
    if (time < 0.0f) return;
    if (_duration < time) time = _duration;
    if (!Detail::DiffersByMoreThanEpsilon(time, _currentTime)) return;
    _currentTime = time;
    OnTimeChanged.Invoke(time);
    OnProgressChanged.Invoke(GetProgress());
}

void Timer::SetDuration(float duration) {
    if (duration < 0.0f || !Detail::DiffersByMoreThanEpsilon(duration, _duration)) return;
    _duration = duration;
    OnDurationChanged.Invoke(duration);
}

// The partial second goes too, so a restarted timer's first second event is a full second away.
void Timer::Reset() {
    _currentTime = 0.0f;
    _secondTime = 0.0f;
    OnReset.Invoke();
}

void Timer::ResetAndStart() {
    // On a timer that is already playing, this raises OnReset but not OnStarted.
    Reset();
    Start();
}

void Timer::StopAndReset() {
    if (_isPlaying) {
        _isPlaying = false;
        OnStopped.Invoke();
    }
    Reset();
}

void Timer::Tick(float deltaTime) {
    if (!_isPlaying) return;
    // Checked before adding time, so completion comes one tick late: with duration 1, two 0.6
    // ticks reach 1.2 and the third completes. The negated test also ends the timer on a NaN.
    if (!(_currentTime < _duration)) {
        // Cleared first so that an OnCompleted listener can call Start, which returns early while
        // the flag is set.
        _isPlaying = false;
        OnCompleted.Invoke();
        return;
    }
    _currentTime += deltaTime;
    _secondTime += deltaTime;
    if (_secondTime >= 1.0f) {
        _secondTime -= 1.0f;
        OnSecondPassed.Invoke();
    }
    OnTimeChanged.Invoke(float{_currentTime});
    OnProgressChanged.Invoke(GetProgress());
}

void Timer::Register(Engine::TypeBuilder<Timer> type) {
    type.Field("duration", &Timer::_duration)
        .Field("currentTime", &Timer::_currentTime)
        .Field("isPlaying", &Timer::_isPlaying);
}

static const Engine::TypeRegistration<Timer> s_type{"Corvel::Elements::Timer"};

} // namespace Corvel::Elements
