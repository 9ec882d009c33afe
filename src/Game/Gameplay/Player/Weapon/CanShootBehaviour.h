#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Adds to the weapon's can-shoot condition: a cartridge in the magazine, and not charging.
class CanShootBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;
};

} // namespace Game::Gameplay
