#pragma once

#include <memory>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Utils/NavMesh/OffMeshLinkMoveMethod.h"

// Carries an enemy's navigation agent across off-mesh links. From its start it switches the agent's
// own link traversal off and, once per frame in the routine phase, looks for the agent on a link;
// then it raises OnJumpStarted, crosses by `method` (moving the transform), raises OnJumpFinished
// and completes the link. It stops for good when its object is deactivated or destroyed.
// Data: "method", "parabolaHeight", "duration", "curve".
class AgentLinkMover : public Engine::Component {
public:
    ~AgentLinkMover() override;

    Engine::Signal<> OnJumpStarted;
    Engine::Signal<> OnJumpFinished;

    OffMeshLinkMoveMethod Method() const { return _method; }
    void SetMethod(OffMeshLinkMoveMethod method) { _method = method; }
    float ParabolaHeight() const { return _parabolaHeight; }
    void SetParabolaHeight(float height) { _parabolaHeight = height; }
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    const Engine::AnimationCurve& Curve() const { return _curve; }
    void SetCurve(Engine::AnimationCurve curve) { _curve = std::move(curve); }
    const std::shared_ptr<Engine::Nav::NavMeshAgent>& Agent() const { return _agent; }

    static void Register(Engine::TypeBuilder<AgentLinkMover> type);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Phase { Looking, Crossing, Ended };

    void Tick();
    void Begin();
    // One frame of the crossing; false once it has ended (nothing moved then).
    bool Cross(float deltaTime);
    void Finish();
    void StopRoutine();

    OffMeshLinkMoveMethod _method = OffMeshLinkMoveMethod::Parabola;
    float _parabolaHeight = 2.0f;
    float _duration = 1.0f;
    Engine::AnimationCurve _curve;
    std::shared_ptr<Engine::Nav::NavMeshAgent> _agent;

    Phase _phase = Phase::Looking;
    bool _subscribed = false;
    Engine::Vector3 _start;
    Engine::Vector3 _end;
    float _t = 0.0f;
};
