#pragma once

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Time/IPlayable.h"
#include "Plugins/Corvel/Elements/Time/IResetable.h"
#include "Plugins/Corvel/Elements/Time/ITickable.h"
#include "Plugins/Corvel/Elements/Time/ITimeable.h"

namespace Corvel::Elements {

// Counts up without end while playing and raises OnSecondPassed per accumulated second
// (at most once per tick, after the time event).
class Stopwatch final : public virtual IPlayable,
                        public virtual ITimeable,
                        public virtual IResetable,
                        public virtual ITickable {
public:
    Engine::Signal<> OnSecondPassed;

    Stopwatch() = default;

    float CurrentTime() const { return _currentTime; }
    bool IsPlay() const { return _isPlaying; }

    bool IsPlaying() const override { return _isPlaying; }
    void Start() override;
    void Stop() override;

    float GetTime() const override { return _currentTime; }
    void SetTime(float time) override;

    void Reset() override;

    void Tick(float deltaTime) override;

private:
    float _currentTime = 0.0f;
    bool _isPlaying = false;
    float _secondTime = 0.0f;
};

} // namespace Corvel::Elements
