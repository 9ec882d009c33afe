#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// Makes an EntityBehaviourNodeAborter over the node of `Node` (which keeps its own name).
// Data: "name", "Conditions", "Node".
class EntityBehaviourNodeAsset_Aborter : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    std::vector<std::shared_ptr<Corvel::Extensions::IEntityPredicate>> Conditions;
    std::shared_ptr<Corvel::Extensions::IEntityBehaviourNodeAsset> Node;

    static void Register(Engine::TypeBuilder<EntityBehaviourNodeAsset_Aborter> type);

protected:
    NodePtr Create(const std::string& name) const override;
};

} // namespace Game::Gameplay
