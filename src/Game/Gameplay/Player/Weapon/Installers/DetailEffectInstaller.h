#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/IDetailEffect.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// One effect of a gun detail with the installer of the values it reads (run first).
struct DetailEffectInstaller {
    std::shared_ptr<Corvel::Entities::IEntityInstaller> _installer;
    std::shared_ptr<IDetailEffect> _detailEffect;

    static void Register(Engine::TypeBuilder<DetailEffectInstaller> type) {
        type.Field("installer", &DetailEffectInstaller::_installer).Field("detailEffect", &DetailEffectInstaller::_detailEffect);
    }
};

} // namespace Game::Gameplay
