#pragma once

#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// An action that raises the entity's death request.
class DeathAction final : public virtual Corvel::Extensions::IEntityActionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
