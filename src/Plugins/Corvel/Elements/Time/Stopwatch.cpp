#include "Plugins/Corvel/Elements/Time/Stopwatch.h"

#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Time/TimeUtils.h"

namespace Corvel::Elements {

void Stopwatch::Start() {
    if (_isPlaying) return;
    _isPlaying = true;
    OnStarted.Invoke();
}

void Stopwatch::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    OnStopped.Invoke();
}

void Stopwatch::SetTime(float time) {
    time = time > 0.0f ? time : 0.0f;
    if (!Detail::DiffersByMoreThanEpsilon(time, _currentTime)) return;
    _currentTime = time;
    OnTimeChanged.Invoke(time);
}

// The partial second goes too, so the next second event is a full second away.
void Stopwatch::Reset() {
    _currentTime = 0.0f;
    _secondTime = 0.0f;
    OnReset.Invoke();
}

void Stopwatch::Tick(float deltaTime) {
    if (!_isPlaying) return;
    _currentTime += deltaTime;
    _secondTime += deltaTime;
    OnTimeChanged.Invoke(float{_currentTime});
    if (_secondTime >= 1.0f) {
        _secondTime -= 1.0f;
        OnSecondPassed.Invoke();
    }
}

// Nothing of a stopwatch is stored: it always loads stopped at 0.
static const Engine::TypeRegistration<Stopwatch> s_type{"Corvel::Elements::Stopwatch"};

} // namespace Corvel::Elements
