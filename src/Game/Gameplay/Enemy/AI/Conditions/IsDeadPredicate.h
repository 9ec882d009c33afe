/*
 * Reports the entity's IsDead flag, read anew at each call.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The entity is dead.
class IsDeadPredicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override {
        // Require throws on null before the address is taken, so e is never null.
        const auto* e = &Require(entity.get(), "entity");
        // An entity without the flag throws; it isn't taken for alive.
        return Require(Corvel::Objects::LifeAPI::GetIsDead(*e), "IsDead")->Value();
    }

    static void Register(Engine::TypeBuilder<IsDeadPredicate>) {}
};

} // namespace Game::Gameplay
