#pragma once

#include <memory>
#include <vector>

#include "Game/Gameplay/Enemy/AI/Conditions/KeptRead.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// Runs its child after aborting it whenever one of its conditions gives another result than the
// last one seen (one change per tick; the remembered results start false). Named after its child.
// A condition over one keyed value is tested through a read this node keeps for its entity.
class EntityBehaviourNodeAborter : public Corvel::Extensions::EntityBehaviourNode {
public:
    using PredicateList = std::vector<std::shared_ptr<Corvel::Extensions::IEntityPredicate>>;

    EntityBehaviourNodeAborter(NodePtr node, PredicateList conditions);

    NodePtr FindChild(std::string_view name) const override;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;

private:
    // A condition with what it needs each tick side by side: its kept form, its read, its last result.
    struct Condition {
        std::shared_ptr<Corvel::Extensions::IEntityPredicate> predicate;
        const IKeptPredicate* kept = nullptr;
        KeptRead read;
        bool state = false;
    };

    NodePtr _node;
    std::vector<Condition> _conditions;
};

} // namespace Game::Gameplay
