#pragma once

#include <string>

#include "Engine/Tasks/Routine.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The jump down from the grip point the boss hangs on to its ground point: the point is let go on
// the first tick, a parabola of jumpHeight over jumpDuration lands the boss (IsJumping cleared,
// IsGrounded set); RUNNING for jumpDuration. An abort ends the run and, in the air and alive, brings
// the boss down with its agent on.
class JumpToGroundPointNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    static constexpr float DEFAULT_JUMP_HEIGHT = 3.0f;
    static constexpr float DEFAULT_JUMP_DURATION = 2.0f;

    JumpToGroundPointNode(std::string name, float jumpHeight = DEFAULT_JUMP_HEIGHT, float jumpDuration = DEFAULT_JUMP_DURATION)
        : EntityBehaviourNode(std::move(name)), _jumpDuration(jumpDuration), _jumpHeight(jumpHeight) {}

protected:
    void OnEnable(Corvel::Entities::IEntity& source) override;
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _jumpDuration;
    float _jumpHeight;
    float _jumpTimer = 0.0f;
    Engine::RoutineHandle _routine;
};

} // namespace Game::Gameplay
