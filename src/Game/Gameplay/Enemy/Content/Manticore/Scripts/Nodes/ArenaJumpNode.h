#pragma once

#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// A jump of the boss across its arena: on the first tick the destination is fixed, "IsMoveJumping"
// set, IsGrounded cleared and IsJumping set; after the JumpDelay wind-up a parabola of jumpHeight
// over jumpDuration carries it there (IsGrounded at the end), and jumpTransition before the
// touch-down the flag and IsJumping drop. The run lasts JumpDelay + jumpDuration. An abort stops
// the jump, makes the next run fail once and, unless the boss is dead, brings it down with its
// agent on.
class ArenaJumpNode : public Corvel::Extensions::EntityBehaviourNode {
public:
    ArenaJumpNode(std::string name, float jumpHeight, float jumpDuration, float jumpTransition)
        : EntityBehaviourNode(std::move(name)), _jumpDuration(jumpDuration), _jumpHeight(jumpHeight), _jumpTransition(jumpTransition) {}

protected:
    void OnEnable(Corvel::Entities::IEntity& source) override;
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

    // The destination, read once on the first tick; false when there is none.
    virtual bool FindDestination(Engine::Vector3& destination) const = 0;
    // A needed value is missing.
    virtual void OnFailure() const {}
    // The wind-up is over and the jump starts.
    virtual void OnJumpStarted() const {}

private:
    float _jumpDuration;
    float _jumpHeight;
    float _jumpTransition;
    float _timer = 0.0f;
    bool _isAborted = false;
    Engine::RoutineHandle _routine;
    Engine::Tween _tween;
};

} // namespace Game::Gameplay
