#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityDisable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"

namespace Game::Gameplay {

// The entity's trail renderer is on while the entity is enabled.
class TrailRendererEnableBehaviour : public virtual Corvel::Entities::IEntityEnable, public virtual Corvel::Entities::IEntityDisable {
public:
    void Enable(Corvel::Entities::IEntity& entity) override;
    void Disable(Corvel::Entities::IEntity& entity) override;
};

} // namespace Game::Gameplay
