#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The target is nearer along x than the jump-attack distance; the entity must hold both.
class DistanceXLessJumpDistance_Condition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<DistanceXLessJumpDistance_Condition>) {}
};

} // namespace Game::Gameplay
