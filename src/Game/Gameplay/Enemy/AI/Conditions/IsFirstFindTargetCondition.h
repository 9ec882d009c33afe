/*
 * Reports the first-sight flag without consuming it: repeated calls give the same answer until
 * other code changes the value.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The enemy's first-sight reaction is due (AIAPI.IsFirstFindTarget).
class IsFirstFindTargetCondition final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr source) const override {
        const auto& entity = Require(source.get(), "entity");
        // Barfer_PrepareAttackNode clears this flag when enabled, after which the predicate is
        // false until something sets it again.
        return Require(Corvel::Objects::AIAPI::GetIsFirstFindTarget(entity), "IsFirstFindTarget")->Value();
    }

    static void Register(Engine::TypeBuilder<IsFirstFindTargetCondition>) {}
};

} // namespace Game::Gameplay
