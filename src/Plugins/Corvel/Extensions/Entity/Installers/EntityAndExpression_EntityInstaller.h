/*
 * Builds an AND expression that judges a target entity from the point of view of the entity it is
 * installed into. Install appends three groups of predicates that differ in what they are given:
 * the installing entity, the target, or both. The finished expression is then stored under the id.
 * A new expression is made on each call, so entities served by the same installer do not share
 * members.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate_Entity.h"

namespace Corvel::Extensions {

// Adds under `id` a new expression over a target entity: true when the installing entity passes
// every base condition, the target every target condition, and the pair every interaction
// condition (tested in that order, stopping at the first that fails).
class EntityAndExpression_EntityInstaller : public virtual Entities::IEntityInstaller {
public:
    using PredicateList = std::vector<std::shared_ptr<IEntityPredicate>>;
    using PairPredicateList = std::vector<std::shared_ptr<IEntityPredicate_Entity>>;

    EntityAndExpression_EntityInstaller() = default;
    EntityAndExpression_EntityInstaller(int id, PredicateList baseConditions, PredicateList targetConditions,
                                        PairPredicateList interactionConditions)
        : _id(id),
          _baseConditions(std::move(baseConditions)),
          _targetCondtions(std::move(targetConditions)),
          _interactionConditions(std::move(interactionConditions)) {}

    int Id() const noexcept { return _id; }

    void Install(Entities::IEntity& entity) override {
        auto expression = std::make_shared<Elements::AndExpression<Entities::EntityPtr>>();
        // Picks the IEntityPredicate overload, whose members ignore the target and test a
        // non-owning pointer to the entity. An owning pointer would form a cycle, as the entity
        // stores the expression.
        AppendBy(*expression, _baseConditions, entity);
        // These predicates are appended as they are, without binding the entity, so the
        // expression's argument is what they test. With base conditions A and B, target condition
        // C and pair condition D, the order is A, B, C, D; if B fails, C and D are not asked.
        Elements::AppendAll(*expression, _targetCondtions);
        AppendBy(*expression, _interactionConditions, entity);
        // If the key is taken, the local pointer is the last owner and the expression is released
        // with its members on return.
        entity.AddValue(_id, expression);
    }

    static void Register(Engine::TypeBuilder<EntityAndExpression_EntityInstaller> type) {
        type.Field("id", &EntityAndExpression_EntityInstaller::_id)
            .Field("baseConditions", &EntityAndExpression_EntityInstaller::_baseConditions)
            .Field("targetCondtions", &EntityAndExpression_EntityInstaller::_targetCondtions)
            .Field("interactionConditions", &EntityAndExpression_EntityInstaller::_interactionConditions);
    }

private:
    int _id = -1;
    PredicateList _baseConditions;
    PredicateList _targetCondtions;
    PairPredicateList _interactionConditions;
};

} // namespace Corvel::Extensions
