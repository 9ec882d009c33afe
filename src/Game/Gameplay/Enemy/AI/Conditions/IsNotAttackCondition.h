#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// Holds while the enemy is not attacking (WeaponAPI.IsAttacking is false). Reads the value at each call.
class IsNotAttackCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override {
        return Callback([e = &entity] { return !Require(Corvel::Objects::WeaponAPI::GetIsAttacking(*e), "IsAttacking")->Value(); });
    }

    static void Register(Engine::TypeBuilder<IsNotAttackCondition>) {}
};

} // namespace Game::Gameplay
