#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// One melee strike: halts the agent, starts the melee-attack timer, raises the melee request and
// the "MeleeAttack" trigger, then RUNNING until the timer completes. An abort stops the timer and
// forgets the strike, so the next run strikes anew.
class AgentMeleeAttackNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    bool _isRunning = false;
};

} // namespace Game::Gameplay
