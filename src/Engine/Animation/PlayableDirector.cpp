/*
 * Runs a timeline clock: Play starts it, Update advances it by the frame's delta, and reaching the
 * duration goes through Stop, which rewinds and pauses. Disabling the component takes the same
 * path, so a started timeline also raises OnStopped then.
 */
#include "Engine/Animation/PlayableDirector.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"

namespace Engine::Animation {

void PlayableDirector::SetTime(double time) noexcept
{
    if (std::isnan(time)) return;
    _time = time < 0.0 ? 0.0 : (time > _duration ? _duration : time);
}

void PlayableDirector::Play()
{
    _running = true;
    _state = PlayState::Playing;
    OnPlayed.Invoke(*this);
}

void PlayableDirector::Stop()
{
    // Read before the flag is cleared, so a second Stop raises nothing. The signal comes last, so
    // handlers see time 0 and Paused, and a Play made by a handler is not overwritten.
    const bool wasStarted = _running;
    _running = false;
    _state = PlayState::Paused;
    _time = 0.0;
    if (wasStarted) OnStopped.Invoke(*this);
}

void PlayableDirector::OnEnable()
{
    if (_playOnAwake) Play();
}

void PlayableDirector::OnDisable() { Stop(); }

void PlayableDirector::Update()
{
    if (_state != PlayState::Playing) return;
    // Catches a time already moved to the end by SetTime, before another delta is added.
    if (_time >= _duration) {
        Stop();
        return;
    }
    _time += static_cast<double>(Engine::Time::DeltaTime());
    if (_time >= _duration) {
        _time = _duration;
        Stop();
    }
}

void PlayableDirector::Register(Engine::TypeBuilder<PlayableDirector> type)
{
    type.Field("duration", &PlayableDirector::_duration).Field("playOnAwake", &PlayableDirector::_playOnAwake);
}

static const Engine::TypeRegistration<PlayableDirector> s_directorType{"Engine::Animation::PlayableDirector"};

} // namespace Engine::Animation
