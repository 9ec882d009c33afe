#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Tweens/TweenMode.h"

// A frame-stepped tween of one property between a base and a lerp state. One run at most is
// running; every start stops the previous run, and a stopped run raises no end events.
class ITween : public Engine::Component {
public:
    // Raised at the end of every run, before the configured end event.
    Engine::Signal<> OnCompleted;

    void StartTween_ToLerp();
    void StartTween_ToBase();
    void StartTween_FromBaseToLerp_Forced();
    // The property stays where it is.
    void StopTween();

    float Duration() const noexcept { return _lerpDuration; }
    float LerpDuration() const noexcept { return _lerpDuration; }
    float ReturnDuration() const noexcept { return _returnDuration; }

    ::TweenMode Mode() const noexcept { return _tweenMode; }
    void SetMode(::TweenMode mode) noexcept { _tweenMode = mode; }
    void SetPlayOnAwake(bool play) noexcept { _playOnAwake = play; }
    void SetSmooth(bool smooth) noexcept { _smooth = smooth; }
    void SetUnscaledTime(bool unscaled) noexcept { _unscaledTime = unscaled; }
    void SetDurations(float lerpDuration, float returnDuration) noexcept {
        _lerpDuration = lerpDuration;
        _returnDuration = returnDuration;
    }
    bool PingPongBackDirection() const noexcept { return _pingPong_BackDirection; }
    Engine::UI::UIEvent<>& EndEvent() noexcept { return _endEvent; }

    static void Register(Engine::TypeBuilder<ITween> type);

protected:
    // target := the lerp state
    virtual void Set_ToLerpData() = 0;
    // target := the base state
    virtual void Set_ToBaseData() = 0;
    // start := the property's current value
    virtual void Set_CurrentData() = 0;
    // property := start + (target - start) x progress, progress clamped to 0..1
    virtual void TweenFunction(float progress) = 0;
    // property := the base state, at once
    virtual void ReturnToBaseData() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartRun(float duration);
    Engine::Routine LerpTransform(float duration);
    void EndRun();

    ::TweenMode _tweenMode = ::TweenMode::Once;
    bool _playOnAwake = false;
    bool _smooth = false;
    bool _unscaledTime = false;
    bool _pingPong_BackDirection = false;
    float _lerpDuration = 1.0f;
    float _returnDuration = 1.0f;
    Engine::UI::UIEvent<> _endEvent;
    Engine::RoutineHandle _routine;
    float _lerpTimeElapsed = 0.0f;
};
