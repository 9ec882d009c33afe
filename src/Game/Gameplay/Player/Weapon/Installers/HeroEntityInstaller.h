/*
 * Assembles the non-movement part of a hero. Install first adds the hero's own values and the stat
 * applier, then hands the same entity to the nested installers one after another. The nested
 * objects are configurable fields, so they can be replaced or cleared, and Install tests them
 * before use.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfig.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfigApplier.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/GunEntityInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/KickInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/MeleeAttackInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/PlayerAudioInstaller.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// A hero's own values and its melee, kick, life, push, gun and audio installers, in that order.
class HeroEntityInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HeroEntityInstaller> type) {
        type.Field("applyHeroStatAction", &HeroEntityInstaller::_applyHeroStatAction)
            .Field("heroStatConfigApplier", &HeroEntityInstaller::_heroStatConfigApplier)
            .Field("entityLifeInstaller", &HeroEntityInstaller::_entityLifeInstaller)
            .Field("meleeAttackInstaller", &HeroEntityInstaller::_meleeAttackInstaller)
            .Field("kickInstaller", &HeroEntityInstaller::_kickInstaller)
            .Field("pushInstaller", &HeroEntityInstaller::_pushInstaller)
            .Field("heroGunEntityInstaller", &HeroEntityInstaller::_heroGunEntityInstaller)
            .Field("playerAudioInstaller", &HeroEntityInstaller::_playerAudioInstaller);
    }

    // The event through which a new stat configuration reaches the hero. The installer keeps a
    // reference as well, so the entity and the installer share one event object.
    std::shared_ptr<Corvel::Elements::Event<std::shared_ptr<HeroStatConfig>>> _applyHeroStatAction =
        std::make_shared<Corvel::Elements::Event<std::shared_ptr<HeroStatConfig>>>();
    // A single applier object belongs to this installer and is added to the entity as it is, not
    // copied.
    std::shared_ptr<HeroStatConfigApplier> _heroStatConfigApplier = std::make_shared<HeroStatConfigApplier>();
    // Supplies hit points, damage and death; a cleared pointer leaves the hero without the values
    // this installer would add.
    std::shared_ptr<EntityLifeInstaller> _entityLifeInstaller = std::make_shared<EntityLifeInstaller>();
    std::shared_ptr<MeleeAttackInstaller> _meleeAttackInstaller = std::make_shared<MeleeAttackInstaller>();
    std::shared_ptr<KickInstaller> _kickInstaller = std::make_shared<KickInstaller>();
    // The player's push installer (its own subsystem's type).
    std::shared_ptr<Corvel::Entities::IEntityInstaller> _pushInstaller;
    // Runs after the life and push installers, and before the audio one.
    std::shared_ptr<GunEntityInstaller> _heroGunEntityInstaller = std::make_shared<GunEntityInstaller>();
    std::shared_ptr<PlayerAudioInstaller> _playerAudioInstaller = std::make_shared<PlayerAudioInstaller>();
};

} // namespace Game::Gameplay
