/*
 * Runs the link crossing as a small state machine driven by the engine's routine hook. Tick waits
 * in Looking until the agent is on a link, then Begin records the path, Cross moves the transform
 * once per frame, and Finish returns to Looking for the next link. Ended is final: nothing here
 * leaves it by subscribing again.
 */
#include "Game/Utils/NavMesh/AgentLinkMover.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Utils/P.h"

using Engine::Vector3;

AgentLinkMover::~AgentLinkMover() { StopRoutine(); }

void AgentLinkMover::Start()
{
    _agent = GetComponent<Engine::Nav::NavMeshAgent>();
    if (!_agent) {
        Game::P::LogError(this, "There is no navigation agent on the object");
        // The hook is never subscribed on this path, so StopRoutine has nothing to undo.
        _phase = Phase::Ended;
        return;
    }
    _agent->SetAutoTraverseOffMeshLink(false);
    Engine::Runtime::Hooks().OnRoutines.Subscribe(Engine::Action<>::Bind<&AgentLinkMover::Tick>(this));
    _subscribed = true;
    // A routine's first step runs when it starts.
    Tick();
}

void AgentLinkMover::OnDisable()
{
    // Routines end with their object's activity, not with the component's enabled flag.
    if (const auto object = GameObject(); !object || !object->ActiveInHierarchy()) StopRoutine();
}

void AgentLinkMover::OnDestroy() { StopRoutine(); }

// Reached from OnDisable, OnDestroy and the destructor, so the flag makes repeated calls harmless.
// The hook is bound to a raw this and has to be removed before the object goes.
void AgentLinkMover::StopRoutine()
{
    if (!_subscribed) return;
    _subscribed = false;
    _phase = Phase::Ended;
    Engine::Runtime::Hooks().OnRoutines.Unsubscribe(Engine::Action<>::Bind<&AgentLinkMover::Tick>(this));
}

void AgentLinkMover::Tick()
{
    if (_phase == Phase::Ended || !Engine::IsAlive(_agent)) return;
    const float deltaTime = Engine::Time::DeltaTime();
    if (_phase == Phase::Crossing) {
        if (Cross(deltaTime)) return;
        Finish();
        return;
    }
    if (!_agent->IsOnOffMeshLink()) return;
    Begin();
    // The first step runs in the frame the link is found. Teleport has no step, so it starts and
    // finishes within this one tick.
    if (Cross(deltaTime)) {
        _phase = Phase::Crossing;
        return;
    }
    Finish();
}

void AgentLinkMover::Begin()
{
    const Engine::Nav::OffMeshLinkData link = _agent->CurrentOffMeshLinkData();
    _start = Transform()->Position();
    // The link's end is raised by the agent's base offset, as the target is a transform position.
    _end = link.endPos + Vector3::Up() * _agent->BaseOffset();
    _t = 0.0f;
    OnJumpStarted.Invoke();
}

bool AgentLinkMover::Cross(float deltaTime)
{
    const auto transform = Transform();
    switch (_method) {
    case OffMeshLinkMoveMethod::NormalSpeed: {
        const Vector3 position = transform->Position();
        // Squared length: this counts as arrived within 1e-5 units.
        if ((position - _end).SqrMagnitude() < 1e-10f) return false;
        transform->SetPosition(Vector3::MoveTowards(position, _end, _agent->Speed() * deltaTime));
        return true;
    }
    case OffMeshLinkMoveMethod::Parabola:
    case OffMeshLinkMoveMethod::Curve: {
        if (!(_t < 1.0f)) return false;
        // The parabola is 0 at both ends and peaks at t = 0.5: height 2 gives 4 x 2 x (0.5 - 0.25)
        // = 2.
        const float offset = _method == OffMeshLinkMoveMethod::Parabola ? 4.0f * _parabolaHeight * (_t - _t * _t)
                                                                        : _curve.Evaluate(_t);
        transform->SetPosition(_start + (_end - _start) * _t + Vector3::Up() * offset);
        // Time advances after the move, so the first step places the object at the start point.
        _t += deltaTime / _duration;
        return true;
    }
    default:
        return false;
    }
}

void AgentLinkMover::Finish()
{
    // Set before the signal, so a listener that deactivates the object leaves the phase at Ended.
    // A listener may also destroy the agent, hence the check below.
    _phase = Phase::Looking;
    OnJumpFinished.Invoke();
    if (Engine::IsAlive(_agent)) _agent->CompleteOffMeshLink();
}

void AgentLinkMover::Register(Engine::TypeBuilder<AgentLinkMover> type)
{
    type.Field("method", &AgentLinkMover::_method)
        .Field("parabolaHeight", &AgentLinkMover::_parabolaHeight)
        .Field("duration", &AgentLinkMover::_duration)
        .Field("curve", &AgentLinkMover::_curve);
}

static const Engine::TypeRegistration<AgentLinkMover> s_type{"AgentLinkMover"};
