#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Sizes every body part from the entity's hit points at init (not its maximum) and fills the
// collider table. A collider listed twice keeps its first part and logs a warning.
class BodyPartInitBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
};

} // namespace Game::Gameplay
