#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// Holds once the range-attack cooldown has reached its duration. Reads the value at each call.
class RangeAttackTimerCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override {
        return Callback([e = &entity] { return Require(Corvel::Objects::WeaponAPI::GetRangeAttackTimer(*e), "RangeAttackTimer")->IsCompleted(); });
    }

    static void Register(Engine::TypeBuilder<RangeAttackTimerCondition>) {}
};

} // namespace Game::Gameplay
