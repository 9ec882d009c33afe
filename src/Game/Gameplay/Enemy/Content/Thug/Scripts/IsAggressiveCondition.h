#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// IsAggressive, read at each call; negated with isInverted. Data: "isInverted".
class IsAggressiveCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<IsAggressiveCondition> type) { type.Field("isInverted", &IsAggressiveCondition::_isInverted); }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
