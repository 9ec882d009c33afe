#pragma once

#include <memory>
#include <vector>

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// Runs its child after aborting it whenever one of its conditions gives another result than the
// last one seen (one change per tick; the remembered results start false). Named after its child.
class EntityBehaviourNodeAborter : public Corvel::Extensions::EntityBehaviourNode {
public:
    using PredicateList = std::vector<std::shared_ptr<Corvel::Extensions::IEntityPredicate>>;

    EntityBehaviourNodeAborter(NodePtr node, PredicateList conditions);

    NodePtr FindChild(std::string_view name) const override;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;

private:
    NodePtr _node;
    PredicateList _conditions;
    std::vector<bool> _states;
};

} // namespace Game::Gameplay
