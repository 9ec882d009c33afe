/*
 * Tells whether the reload timer has completed, asking whichever timer the entity holds at the
 * moment of the call.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The attack cooldown (WeaponAPI.ReloadingTimer) has reached its duration.
class ReloadTimerCompleted_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override {
        const auto* e = &Require(entity.get(), "entity");
        // ReloadingTimerCondition stays with the timer it was created on; this one follows a
        // replacement. Without a timer it throws.
        return Require(Corvel::Objects::WeaponAPI::GetReloadingTimer(*e), "ReloadingTimer")->IsCompleted();
    }

    static void Register(Engine::TypeBuilder<ReloadTimerCompleted_Predicate>) {}
};

} // namespace Game::Gameplay
