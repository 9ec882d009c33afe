#pragma once

#include "Engine/Tasks/Routine.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The leap onto the target along a parabola clear of "MainWall"; RUNNING while IsJumping. An abort
// stops the leap, forgets that it ran and, unless the Imp is dead, lets it fall.
class JumpAttackToPlayerNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    bool _isRunning = false;
    Engine::RoutineHandle _routine;
    bool _isAborted = false;
};

} // namespace Game::Gameplay
