/*
 * Adapts the shared detection-distance check in EnemyUseCases to the predicate interface, so the
 * distance rule itself is not repeated here.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The target is within the detection radius.
class CheckDetectDistance final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr source) const override {
        // The pointer overload of Require turns a null entity into a NullReferenceException, so
        // the check below gets a valid reference.
        const auto& entity = Require(source.get(), "entity");
        return EnemyUseCases::CheckDetectDistance(entity);
    }

    static void Register(Engine::TypeBuilder<CheckDetectDistance>) {}
};

} // namespace Game::Gameplay
