#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/Installers/AndExpressionInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/TimerEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The values every hero's ability shares: request, cooldown stat and timer, conditions, the
// using flag and the ability timer; then the cooldown and gun-animator behaviours.
// Data: "abilityReloadTimerInstaller", "abilityTimerInstaller", "canUseAbilityInstaller".
class HeroAbilityInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HeroAbilityInstaller> type) {
        type.Field("abilityReloadTimerInstaller", &HeroAbilityInstaller::_abilityReloadTimerInstaller)
            .Field("abilityTimerInstaller", &HeroAbilityInstaller::_abilityTimerInstaller)
            .Field("canUseAbilityInstaller", &HeroAbilityInstaller::_canUseAbilityInstaller);
    }

    std::shared_ptr<TimerEntityInstaller> _abilityReloadTimerInstaller = std::make_shared<TimerEntityInstaller>();
    std::shared_ptr<TimerEntityInstaller> _abilityTimerInstaller = std::make_shared<TimerEntityInstaller>();
    std::shared_ptr<AndExpressionInstaller> _canUseAbilityInstaller = std::make_shared<AndExpressionInstaller>();
};

} // namespace Game::Gameplay
