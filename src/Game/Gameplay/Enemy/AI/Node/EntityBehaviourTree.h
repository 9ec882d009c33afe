#pragma once

#include "Plugins/Corvel/AI/BehaviourTree/BehaviourTree.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// An enemy's behaviour tree: the framework's tree over its entity.
class EntityBehaviourTree : public Corvel::AI::BehaviourTree<Corvel::Entities::IEntity> {
public:
    using BehaviourTree::BehaviourTree;
};

} // namespace Game::Gameplay
