/*
 * Declares the installer that builds an Infected out of configurable parts. Register exposes the
 * parts to data, and Install passes them on to the entity, directly as a timer and behaviours or
 * through the nested installers. Every part has a default object, so an installer created in code
 * works without data.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Infected_AnimationStarter.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/InfectedZombieLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/PatrolInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Enemy {

// The Infected species: its stun flag, scream cooldown and new-maximum request come first, so the
// life installer's values under those keys are not taken; then the level behaviour, the visual
// stun, effects, life, patrol, detection and alerts. Data: "screamTimer", "levelBehaviour",
// "animationStarter", "entityLifeInstaller", "patrolInstaller", "detectEntityInstaller",
// "notifyEnemyInstaller".
class InfectedInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<InfectedInstaller> type) {
        // The strings are the keys used in data and are separate from the member names, so a
        // member can be renamed without touching data.
        type.Field("screamTimer", &InfectedInstaller::_screamTimer)
            .Field("levelBehaviour", &InfectedInstaller::_levelBehaviour)
            .Field("animationStarter", &InfectedInstaller::_animationStarter)
            .Field("entityLifeInstaller", &InfectedInstaller::_entityLifeInstaller)
            .Field("patrolInstaller", &InfectedInstaller::_patrolInstaller)
            .Field("detectEntityInstaller", &InfectedInstaller::_detectEntityInstaller)
            .Field("notifyEnemyInstaller", &InfectedInstaller::_notifyEnemyInstaller);
    }

    // Each installer instance creates its own parts, but Install passes on these pointers and not
    // copies. Running one installer for a second entity would therefore hand it the same timer and
    // behaviours.
    std::shared_ptr<Corvel::Elements::Timer> _screamTimer = std::make_shared<Corvel::Elements::Timer>();
    std::shared_ptr<InfectedZombieLevelBehaviour> _levelBehaviour = std::make_shared<InfectedZombieLevelBehaviour>();
    std::shared_ptr<Infected_AnimationStarter> _animationStarter = std::make_shared<Infected_AnimationStarter>();
    std::shared_ptr<Game::Gameplay::EntityLifeInstaller> _entityLifeInstaller = std::make_shared<Game::Gameplay::EntityLifeInstaller>();
    std::shared_ptr<PatrolInstaller> _patrolInstaller = std::make_shared<PatrolInstaller>();
    std::shared_ptr<DetectEntityInstaller> _detectEntityInstaller = std::make_shared<DetectEntityInstaller>();
    std::shared_ptr<NotifyEnemyInstaller> _notifyEnemyInstaller = std::make_shared<NotifyEnemyInstaller>();

private:
    // Called by Install after the level behaviour and before the effects and the nested
    // installers.
    void InstallVisual(Corvel::Entities::IEntity& entity);
};

} // namespace Game::Enemy
