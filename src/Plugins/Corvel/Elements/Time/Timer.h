#pragma once

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Time/ICompletable.h"
#include "Plugins/Corvel/Elements/Time/IPlayable.h"
#include "Plugins/Corvel/Elements/Time/IProgressable.h"
#include "Plugins/Corvel/Elements/Time/IResetable.h"
#include "Plugins/Corvel/Elements/Time/ITickable.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// Counts up from 0 to its duration while playing; completes (stops, raises OnCompleted)
// on the first tick that finds its time at or past the duration.
class Timer final : public virtual IPlayable,
                    public virtual IProgressable,
                    public virtual IResetable,
                    public virtual ICompletable,
                    public virtual ITickable {
public:
    // One more accumulated second of ticking, at most once per tick.
    Engine::Signal<> OnSecondPassed;

    Timer() = default;
    Timer(float duration, bool isPlaying);

    bool IsPlaying() const override { return _isPlaying; }
    bool IsIdle() const { return !_isPlaying; }
    void Start() override;
    void Stop() override;

    // 0 for a zero duration (as Countdown), never NaN.
    float GetProgress() const override { return _duration == 0.0f ? 0.0f : _currentTime / _duration; }
    void SetProgress(float progress) override;
    float GetTime() const override { return _currentTime; }
    void SetTime(float time) override;
    float GetDuration() const override { return _duration; }
    void SetDuration(float duration) override;

    void Reset() override;
    void ResetAndStart();
    void StopAndReset();
    bool IsCompleted() const override { return _duration <= _currentTime; }

    void Tick(float deltaTime) override;

    static void Register(Engine::TypeBuilder<Timer> type);

private:
    float _duration = 0.0f;
    float _currentTime = 0.0f;
    bool _isPlaying = false;
    float _secondTime = 0.0f;
};

} // namespace Corvel::Elements
