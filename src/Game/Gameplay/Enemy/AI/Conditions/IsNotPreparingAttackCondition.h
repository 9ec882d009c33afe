#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// Holds while the enemy is not winding up an attack. Reads the value at each call.
class IsNotPreparingAttackCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override {
        return Callback([e = &entity] { return !Require(Corvel::Objects::MeleeAPI::GetIsPreparingAttack(*e), "IsPreparingAttack")->Value(); });
    }

    static void Register(Engine::TypeBuilder<IsNotPreparingAttackCondition>) {}
};

} // namespace Game::Gameplay
