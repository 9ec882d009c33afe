#pragma once

#include "Engine/Tasks/Routine.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The dive: RUNNING while the hang timer plays; then, after JumpAttackDelay, straight down to the
// target's position (or where the way to it leaves "OpenArea") over JumpDuration, the "JumpAttack"
// trigger shortly before the landing; SUCCESS once landed and the jump-attack timer is done. An
// abort in the air stops the dive and, unless the Mantis is dead, brings it down to where it rose
// from with the agent on.
class SkyAttackNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    static constexpr float DEFAULT_ATTACK_ANIMATION_DURATION = 0.12f;

    SkyAttackNode(std::string name, float attackAnimationDuration = DEFAULT_ATTACK_ANIMATION_DURATION)
        : EntityBehaviourNode(std::move(name)), _attackAnimationDuration(attackAnimationDuration) {}

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _attackAnimationDuration;
    Engine::RoutineHandle _routine;
    Engine::Tween _tween;
};

} // namespace Game::Gameplay
