#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Sends the agent into the target's depth lane (its own x, the target's y and z) and succeeds at once.
class MoveAgentToZTargetPositionNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnEnable(Corvel::Entities::IEntity& source) override;
};

} // namespace Game::Gameplay
