#pragma once

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Time/IPlayable.h"
#include "Plugins/Corvel/Elements/Time/IProgressable.h"
#include "Plugins/Corvel/Elements/Time/ITickable.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// Repeats: raises OnPeriod when the counted time reaches the period (at most once per
// tick) and carries the excess into the next period.
class Period final : public virtual IPlayable, public virtual IProgressable, public virtual ITickable {
public:
    Engine::Signal<> OnPeriod;

    Period() = default;
    explicit Period(float period) : _period(period) {}

    bool IsPlaying() const override { return _isPlaying; }
    void Start() override;
    void Stop() override;

    float GetProgress() const override { return _currentTime / _period; }
    void SetProgress(float progress) override;
    float GetTime() const override { return _currentTime; }
    void SetTime(float time) override;
    float GetDuration() const override { return _period; }
    void SetDuration(float duration) override;

    void Tick(float deltaTime) override;

    static void Register(Engine::TypeBuilder<Period> type);

private:
    float _period = 0.0f;
    float _currentTime = 0.0f;
    bool _isPlaying = false;
};

} // namespace Corvel::Elements
