#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The enemy stands within 0.1 of the "OpenArea" navigation area; the entity must hold its transform.
class CanJumpAttackInArea_Condition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<CanJumpAttackInArea_Condition>) {}
};

} // namespace Game::Gameplay
