#pragma once

#include <string>

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Stand and shoot for RangeAttackDuration: the agent holds the boss's position and, while
// CanRangeAttack holds, every tick raises RangeAttackAction (the multi-shot paces the shots).
class TimeAgentRangeAttackNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    void OnEnable(Corvel::Entities::IEntity& source) override;
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _timer = 0.0f;
};

} // namespace Game::Gameplay
