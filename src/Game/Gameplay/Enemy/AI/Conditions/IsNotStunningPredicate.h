/*
 * Negates the entity's IsStunning flag, by a fresh lookup in Invoke or through the caller's kept
 * slot in Test; a missing flag throws in both.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/KeptRead.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The entity is not stunned.
class IsNotStunningPredicate final : public virtual Corvel::Extensions::IEntityPredicate, public IKeptPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override {
        const auto* e = &Require(entity.get(), "entity");
        return !Require(Corvel::Objects::CoreAPI::GetIsStunning(*e), "IsStunning")->Value();
    }
    bool Test(const Corvel::Entities::IEntity& entity, KeptRead& kept) const override {
        using Flag = Corvel::Elements::IReactiveVariable<bool>;
        // Get returns a raw pointer, so Require yields a reference here, hence the dot. The bool
        // is read live from the kept holder.
        return !Require(kept.Get<Flag>(entity, &Corvel::Objects::CoreAPI::GetIsStunning), "IsStunning").Value();
    }

    static void Register(Engine::TypeBuilder<IsNotStunningPredicate>) {}
};

} // namespace Game::Gameplay
