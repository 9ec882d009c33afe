/*
 * Offers a range check as a condition made for one entity; the asset has no fields, so its data
 * cannot set the range.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The target is strictly within ShootDistance.
class ShootDistanceLessTargetDistance final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<ShootDistanceLessTargetDistance>) {}
};

} // namespace Game::Gameplay
