/*
 * Answers whether the enemy may shoot by looking the value up afresh on each call, so nothing is
 * remembered between calls.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The enemy's WeaponAPI.CanShoot holds; false without one.
class CanShoot_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr source) const override {
        const auto& entity = Require(source.get(), "entity");
        // A missing CanShoot counts as false through the short circuit below, while a null entity
        // has already thrown in Require.
        auto canShoot = Corvel::Objects::WeaponAPI::GetCanShoot(entity);
        return canShoot && canShoot->Value();
    }

    static void Register(Engine::TypeBuilder<CanShoot_Predicate>) {}
};

} // namespace Game::Gameplay
