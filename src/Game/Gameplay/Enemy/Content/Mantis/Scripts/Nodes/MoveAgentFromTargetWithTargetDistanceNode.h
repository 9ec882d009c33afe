#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Backs away from the target, one step per run, to a reachable point: RUNNING while the target is
// nearer than TargetFollowDistance, SUCCESS once it is not.
class MoveAgentFromTargetWithTargetDistanceNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
};

} // namespace Game::Gameplay
