/*
 * Declares a tick-driven countdown whose whole state is a duration, a remaining time and a playing
 * flag. Time passes only through Tick, so the owner must call it regularly, and the setters work
 * whether or not it is playing.
 */
#pragma once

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

// Counts its remaining time down from the duration to 0 while playing; completes (stops,
// sets 0, raises OnCompleted) on the first tick that finds nothing left.
class Countdown final : public virtual IPlayable,
                        public virtual IProgressable,
                        public virtual IResetable,
                        public virtual ICompletable,
                        public virtual ITickable {
public:
    // Starts stopped with zero duration, so IsCompleted is already true.
    Countdown() = default;
    Countdown(float duration, bool isPlaying);

    bool IsPlaying() const override { return _isPlaying; }
    void Start() override;
    void Stop() override;

    float GetProgress() const override;
    void SetProgress(float progress) override;
    float GetTime() const override { return _remainingTime; }
    void SetTime(float time) override;
    float GetDuration() const override { return _duration; }
    void SetDuration(float duration) override;

    void Reset() override;
    void ResetAndStart();
    // Looks at the time alone: it turns true on the tick that uses up the time, one playing tick
    // before OnCompleted is raised.
    bool IsCompleted() const override { return _remainingTime <= 0.0f; }

    void Tick(float deltaTime) override;

    static void Register(Engine::TypeBuilder<Countdown> type);

private:
    float _duration = 0.0f;
    // Can fall below 0 between the tick that overshoots and the one that completes.
    float _remainingTime = 0.0f;
    bool _isPlaying = false;
};

} // namespace Corvel::Elements
