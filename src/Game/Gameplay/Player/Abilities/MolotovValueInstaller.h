#pragma once

#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The four molotov numbers, each 0: molotov damage and duration, burn damage and duration.
class MolotovValueInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;
};

} // namespace Game::Gameplay
