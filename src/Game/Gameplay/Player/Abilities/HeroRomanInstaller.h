/*
 * Hands the entity on to a grenade installer that comes from data, and adds nothing of its own.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Abilities/GrenadeAbilityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// Roman's grenade ability. Data: "grenadeAbilityInstaller".
class HeroRomanInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override {
        // The installer is optional: without it in the data the pointer stays null and the hero is
        // set up with no grenade ability.
        if (_grenadeAbilityInstaller) _grenadeAbilityInstaller->Install(entity);
    }

    static void Register(Engine::TypeBuilder<HeroRomanInstaller> type) {
        type.Field("grenadeAbilityInstaller", &HeroRomanInstaller::_grenadeAbilityInstaller);
    }

    std::shared_ptr<GrenadeAbilityInstaller> _grenadeAbilityInstaller;
};

} // namespace Game::Gameplay
