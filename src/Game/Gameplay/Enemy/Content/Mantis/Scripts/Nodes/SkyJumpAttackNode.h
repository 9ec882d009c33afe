#pragma once

#include "Engine/Tasks/Routine.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The rise into the sky: from the ground, after the jump delay, straight up by JumpHeight over
// JumpDuration; at the top the agent is off, IsFlying set and the hang timer started. RUNNING while
// IsJumping. An abort stops the rise and, unless the Mantis is dead, brings it down to where it rose
// from with the agent on.
class SkyJumpAttackNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    static constexpr float DEFAULT_JUMP_DELAY = 0.5f;

    SkyJumpAttackNode(std::string name, float jumpDelay = DEFAULT_JUMP_DELAY)
        : EntityBehaviourNode(std::move(name)), _jumpDelay(jumpDelay) {}

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _jumpDelay;
    bool _isAborted = false;
    Engine::RoutineHandle _routine;
    Engine::Tween _tween;
};

} // namespace Game::Gameplay
