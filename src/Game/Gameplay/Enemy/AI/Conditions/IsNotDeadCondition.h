#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// Holds while the enemy is alive (LifeAPI.IsDead is false). Reads the value at each call.
class IsNotDeadCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override {
        return Callback([e = &entity] { return !Require(Corvel::Objects::LifeAPI::GetIsDead(*e), "IsDead")->Value(); });
    }

    static void Register(Engine::TypeBuilder<IsNotDeadCondition>) {}
};

} // namespace Game::Gameplay
