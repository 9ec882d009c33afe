#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// RUNNING while the range-attack timer plays; an abort stops it.
class RangeAttackWaitingNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;
};

} // namespace Game::Gameplay
