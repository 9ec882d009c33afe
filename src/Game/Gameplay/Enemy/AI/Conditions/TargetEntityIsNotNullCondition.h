#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// Holds while the enemy has a target. Reads the value at each call.
class TargetEntityIsNotNullCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override {
        return Callback([e = &entity] { return Require(Corvel::Objects::AIAPI::GetTargetEntity(*e), "TargetEntity")->Value() != nullptr; });
    }

    static void Register(Engine::TypeBuilder<TargetEntityIsNotNullCondition>) {}
};

} // namespace Game::Gameplay
