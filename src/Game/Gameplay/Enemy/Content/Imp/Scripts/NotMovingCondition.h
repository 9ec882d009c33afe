/*
 * Offers a condition without settings: the asset has no fields, and Create makes the callback for
 * one entity.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// IsMoving is false.
class NotMovingCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    // Empty because there is no field to bind.
    static void Register(Engine::TypeBuilder<NotMovingCondition>) {}
};

} // namespace Game::Gameplay
