#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// Ends a charge: the weapon's IsCharging becomes false.
class ChargingActionAsset final : public virtual Corvel::Extensions::IEntityActionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
