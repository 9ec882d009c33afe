#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Takes the nearest visible target as the enemy's target (replacing any earlier one): SUCCESS when one is found.
class FindTargetNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
};

} // namespace Game::Gameplay
