/*
 * Drives a tween's runs, leaving the property itself to the derived class. A start stops the old
 * run, picks the target and launches a routine that samples the start value and advances progress
 * once a frame. When time is up, EndRun raises the events and lets the mode decide whether another
 * run follows.
 */
#include "Game/Tweens/ITween.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"

void ITween::StartTween_ToLerp()
{
    // The old run must stop before the target changes, since it reads that target every frame.
    StopTween();
    Set_ToLerpData();
    StartRun(_lerpDuration);
}

void ITween::StartTween_ToBase()
{
    StopTween();
    Set_ToBaseData();
    StartRun(_returnDuration);
}

void ITween::StartTween_FromBaseToLerp_Forced()
{
    // Jumping to base first makes the new run sample base as its start value.
    ReturnToBaseData();
    StartTween_ToLerp();
}

void ITween::StopTween()
{
    StopRoutine(_routine);
    _routine = {};
}

void ITween::StartRun(float duration) { _routine = StartRoutine(LerpTransform(duration)); }

Engine::Routine ITween::LerpTransform(float duration)
{
    _lerpTimeElapsed = 0.0f;
    // Must come before Set_CurrentData, so that the run starts from the base state.
    if (_tweenMode == ::TweenMode::Once_BaseToLerp) ReturnToBaseData();
    Set_CurrentData();
    while (_lerpTimeElapsed < duration) {
        co_await Engine::NextFrame();
        _lerpTimeElapsed += _unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        // Makes the last step land exactly on the target: with duration 1, an elapsed 1.03 becomes
        // 1 and t is 1.
        if (_lerpTimeElapsed > duration) _lerpTimeElapsed = duration;
        const float t = _lerpTimeElapsed / duration;
        // Smoothing eases both ends: t = 0.25 gives 0.0625 x 2.5 = 0.15625.
        TweenFunction(_smooth ? t * t * (3.0f - 2.0f * t) : t);
    }
    EndRun();
}

void ITween::EndRun()
{
    // Cleared first, so a start made by a listener or by the switch does not try to stop the
    // routine still executing this call.
    _routine = {};
    OnCompleted.Invoke();
    _endEvent.Invoke();
    switch (_tweenMode) {
    case ::TweenMode::Loop:
        ReturnToBaseData();
        StartTween_ToLerp();
        break;
    case ::TweenMode::PingPong_Once:
        if (_pingPong_BackDirection) {
            _pingPong_BackDirection = false;
        } else {
            StartTween_ToBase();
            _pingPong_BackDirection = true;
        }
        break;
    // The flag tells which way the ended run went: false means toward lerp, so the return comes
    // next.
    case ::TweenMode::PingPong_Loop:
        if (_pingPong_BackDirection)
            StartTween_ToLerp();
        else
            StartTween_ToBase();
        _pingPong_BackDirection = !_pingPong_BackDirection;
        break;
    case ::TweenMode::Once:
    case ::TweenMode::Once_BaseToLerp:
        break;
    }
}

void ITween::OnEnable()
{
    if (_playOnAwake) StartTween_ToLerp();
}

void ITween::OnDisable() { StopTween(); }

void ITween::Register(Engine::TypeBuilder<ITween> type)
{
    type.Field("tweenMode", &ITween::_tweenMode)
        .Field("playOnAwake", &ITween::_playOnAwake)
        .Field("smooth", &ITween::_smooth)
        .Field("unscaledTime", &ITween::_unscaledTime)
        .Field("pingPong_BackDirection", &ITween::_pingPong_BackDirection)
        .Field("lerpDuration", &ITween::_lerpDuration)
        .Field("returnDuration", &ITween::_returnDuration)
        .Field("endEvent", &ITween::_endEvent);
}

static const Engine::TypeRegistration<ITween> s_tweenType{"ITween"};
