#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The melee-attack timer the entity holds at creation has completed. The entity must hold the values it reads.
class MeleeAttackTimerCompleted final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<MeleeAttackTimerCompleted>) {}
};

} // namespace Game::Gameplay
