#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Does nothing: SUCCESS for an enemy with an animator.
class StayNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
};

} // namespace Game::Gameplay
