#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// IsCrushing, read at each call; negated with isInverted. Data: "isInverted".
class IsCrushingCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<IsCrushingCondition> type) { type.Field("isInverted", &IsCrushingCondition::_isInverted); }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
