#pragma once

#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// An action that returns the entity's scene object to the pool at once.
class PoolDespawnAction final : public virtual Corvel::Extensions::IEntityActionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
