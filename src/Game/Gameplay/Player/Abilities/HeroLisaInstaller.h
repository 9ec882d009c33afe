/*
 * Ties one hero's id to the heal installer that the hero's data supplies.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Abilities/HealAbilityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// Lisa's id "Lisa_UpgradesList", then her heal ability. Data: "healAbilityInstaller".
class HeroLisaInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    static constexpr const char* ID = "Lisa_UpgradesList";

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HeroLisaInstaller> type) {
        type.Field("healAbilityInstaller", &HeroLisaInstaller::_healAbilityInstaller);
    }

    // Has no default, unlike the percentage inside it: it stays null until the data sets it, and
    // then starts from DEFAULT_HEAL_PERCENT unless the data gives another number.
    std::shared_ptr<HealAbilityInstaller> _healAbilityInstaller;
};

} // namespace Game::Gameplay
