/*
 * Installs an argument-free AND expression into an entity and fills it from condition records. The
 * expression is created together with the installer and stored under the id; Install then lets
 * AppendBy ask each record for a callback bound to that entity and append it.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Corvel::Extensions {

// Adds its expression under `id`, then appends the callbacks of its condition records. An
// expression that was not stored (the key was taken) is left unwired.
class AndExpression_EntityInstaller : public Entities::ValueEntityInstaller<Elements::AndExpression<>> {
public:
    using ConditionList = std::vector<std::shared_ptr<IEntityConditionAsset<>>>;

    AndExpression_EntityInstaller() : ValueEntityInstaller(std::make_shared<Elements::AndExpression<>>()) {}
    AndExpression_EntityInstaller(int id, ConditionList conditions)
        : ValueEntityInstaller(id, std::make_shared<Elements::AndExpression<>>()), _conditions(std::move(conditions)) {}

    const ConditionList& Conditions() const noexcept { return _conditions; }

    void Install(Entities::IEntity& entity) override {
        // Storing comes first, so a refused key creates no callbacks. A null value is still passed
        // to AddValue, but there is nothing to append to, hence the second test before the
        // dereference.
        if (!entity.AddValue(_id, _value) || !_value) return;
        AppendBy(*_value, _conditions, entity);
    }

    static void Register(Engine::TypeBuilder<AndExpression_EntityInstaller> type) {
        type.Base<ValueEntityInstaller<Elements::AndExpression<>>>().Field("conditions", &AndExpression_EntityInstaller::_conditions);
    }

private:
    ConditionList _conditions;
};

} // namespace Corvel::Extensions
