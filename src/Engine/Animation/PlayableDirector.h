#pragma once

#include "Engine/Animation/PlayState.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Animation {

// Plays a cutscene's timeline: its time runs with scaled time while playing; on reaching the
// duration it stops (time back to 0, paused) and raises OnStopped. Setting the time to the duration
// while playing ends it at the next update, so a skip is SetTime(Duration()).
class PlayableDirector : public Engine::Component {
public:
    Engine::Signal<PlayableDirector&> OnPlayed;
    Engine::Signal<PlayableDirector&> OnStopped;

    double Duration() const noexcept { return _duration; }
    void SetDuration(double duration) noexcept { _duration = duration; }
    double Time() const noexcept { return _time; }
    // Moves the timeline to a time (clamped to 0..duration); what plays there is applied at the
    // next update.
    void SetTime(double time) noexcept;
    PlayState State() const noexcept { return _state; }
    bool PlayOnAwake() const noexcept { return _playOnAwake; }
    void SetPlayOnAwake(bool play) noexcept { _playOnAwake = play; }

    void Play();
    void Pause() noexcept { _state = PlayState::Paused; }
    void Resume() noexcept { _state = PlayState::Playing; }
    // Ends the timeline: time 0, paused; OnStopped when it was playing or paused mid-way.
    void Stop();

    static void Register(Engine::TypeBuilder<PlayableDirector> type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double _duration = 0.0;
    double _time = 0.0;
    bool _playOnAwake = true;
    bool _running = false; // Play ran and no Stop since
    PlayState _state = PlayState::Paused;
};

} // namespace Engine::Animation
