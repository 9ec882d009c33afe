#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Raises the melee attack request when the target is within the melee distance.
class CommonAttackTargetNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
};

} // namespace Game::Gameplay
