#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// IsDashing, read at each call; negated with isInverted. Data: "isInverted".
class IsDashingCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<IsDashingCondition> type) { type.Field("isInverted", &IsDashingCondition::_isInverted); }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
