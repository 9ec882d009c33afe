#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The target is nearer than MeleeAttackDistance, in three dimensions. The entity must hold the values it reads.
class DistanceLessMeleeAttackDistance final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<DistanceLessMeleeAttackDistance>) {}
};

} // namespace Game::Gameplay
