#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The target stands in a navigation area of AreaMask; each evaluation logs its result. The entity
// must hold its target value. Data: "AreaMask".
class TargetInAreaCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    int AreaMask = 0;

    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<TargetInAreaCondition> type) { type.Field("AreaMask", &TargetInAreaCondition::AreaMask); }
};

} // namespace Game::Gameplay
