#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset_Condition.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/IEntityBehaviourNodeAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Corvel::Extensions {

// A condition node that holds when every present predicate of `conditions` holds for the tree's
// entity: an empty list holds, a missing one fails. The list is read at each test.
class EntityBehaviourNodeAsset_Condition : public AI::BehaviourNodeAsset_Condition<Entities::IEntity>,
                                           public virtual IEntityBehaviourNodeAsset,
                                           public std::enable_shared_from_this<EntityBehaviourNodeAsset_Condition> {
public:
    using PredicateList = std::vector<std::shared_ptr<IEntityPredicate>>;

    EntityBehaviourNodeAsset_Condition() = default;
    explicit EntityBehaviourNodeAsset_Condition(std::optional<PredicateList> conditions)
        : _conditions(std::move(conditions)) {}

    const std::optional<PredicateList>& Conditions() const noexcept { return _conditions; }
    void SetConditions(std::optional<PredicateList> conditions) { _conditions = std::move(conditions); }

    // Keeps the asset alive when it is shared; an asset not owned by a shared pointer must
    // outlive its nodes.
    Engine::Delegate<bool(Entities::IEntity&)> Condition() const override;

    static void Register(Engine::TypeBuilder<EntityBehaviourNodeAsset_Condition> type);

private:
    bool Test(Entities::IEntity& entity) const;

    std::optional<PredicateList> _conditions;
};

} // namespace Corvel::Extensions
