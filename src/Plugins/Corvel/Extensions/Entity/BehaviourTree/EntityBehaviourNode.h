#pragma once

#include <string>
#include <utility>

#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

// The base of the game's behaviour-tree nodes over an entity: a subclass passes its name on and
// does one tick of work in OnUpdate, reading and writing the entity's values by key.
class EntityBehaviourNode : public AI::BehaviourNode<Entities::IEntity> {
public:
    explicit EntityBehaviourNode(std::string name) : BehaviourNode(std::move(name)) {}
};

} // namespace Corvel::Extensions
