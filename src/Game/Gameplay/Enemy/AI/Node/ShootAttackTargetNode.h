#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Raises the shoot request when the target is within the shooting distance.
class ShootAttackTargetNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
};

} // namespace Game::Gameplay
