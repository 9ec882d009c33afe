/*
 * Declares the parts and starting values from which the boss entity is assembled. Install hands
 * the shared variables and behaviours to the entity, and the level behaviour then writes the
 * configuration over part of them. The value variables are shared, not duplicated, so a change
 * made through the entity is visible in these members too.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/PatrolInstaller.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/ManticoreLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/RandomAnimationMeleeAttackBehaviour.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/Timer_EntityInstaller.h"

namespace Game::Gameplay {

// The boss species: the shoot-attack timer, the shooting, puddle and jump values, the sky-jump
// death fall, the random melee animation, the new-maximum request and its behaviour, the level
// behaviour, then life, patrol, detection and alerts. Data: "jumpDelay" (1), "aggressiveDuration"
// (2), "jumpAttackDelay" (1), "shootDistance" (6), "shootAttackTimer", "randomAnimationMeleeAttackBehaviour",
// "manticoreLevelBehaviour", "entityLifeInstaller", "patrolInstaller", "detectEntityInstaller",
// "notifyEnemyInstaller".
class ManticoreInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    // A starting value only: the configuration's TargetShootCount, 3 by default, replaces this 5
    // when the level behaviour applies its values.
    static constexpr int DEFAULT_TARGET_SHOOT_COUNT = 5;
    // Also replaced by the configuration, from RandomShootingDuration.
    static constexpr float DEFAULT_RANGE_ATTACK_DURATION = 6.0f;

    // Parts held as installers, the shoot timer and the melee behaviour may be null and are then
    // skipped; the variables are passed on without a check.
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ManticoreInstaller> type) {
        type.Field("jumpDelay", &ManticoreInstaller::_jumpDelay)
            .Field("aggressiveDuration", &ManticoreInstaller::_aggressiveDuration)
            .Field("jumpAttackDelay", &ManticoreInstaller::_jumpAttackDelay)
            .Field("shootDistance", &ManticoreInstaller::_shootDistance)
            .Field("shootAttackTimer", &ManticoreInstaller::_shootAttackTimer)
            .Field("randomAnimationMeleeAttackBehaviour", &ManticoreInstaller::_randomAnimationMeleeAttackBehaviour)
            .Field("manticoreLevelBehaviour", &ManticoreInstaller::_manticoreLevelBehaviour)
            .Field("entityLifeInstaller", &ManticoreInstaller::_entityLifeInstaller)
            .Field("patrolInstaller", &ManticoreInstaller::_patrolInstaller)
            .Field("detectEntityInstaller", &ManticoreInstaller::_detectEntityInstaller)
            .Field("notifyEnemyInstaller", &ManticoreInstaller::_notifyEnemyInstaller);
    }

    // The data value lasts until the configuration's JumpDelay is written over it, so tuning
    // belongs in ManticoreConfig. The same goes for _jumpAttackDelay.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _jumpDelay = std::make_shared<Corvel::Elements::ReactiveVariable<float>>(1.0f);
    // Not part of ManticoreConfig, so the value set here is the one to tune.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _aggressiveDuration =
        std::make_shared<Corvel::Elements::ReactiveVariable<float>>(2.0f);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _jumpAttackDelay =
        std::make_shared<Corvel::Elements::ReactiveVariable<float>>(1.0f);
    // Like _aggressiveDuration, this has no counterpart in the configuration and is tuned here.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _shootDistance =
        std::make_shared<Corvel::Elements::ReactiveVariable<float>>(6.0f);
    // Ties the timer to the ShootAttackTimer key and to the UPDATE mode. Data that replaces this
    // object has to provide a matching key, or code that looks the timer up under that key will
    // not find it.
    std::shared_ptr<Corvel::Extensions::Timer_EntityInstaller> _shootAttackTimer = std::make_shared<Corvel::Extensions::Timer_EntityInstaller>(
        Corvel::Objects::WeaponAPI::ShootAttackTimer, std::make_shared<Corvel::Elements::Timer>(),
        Corvel::Extensions::Timer_EntityInstaller::UpdateMode::UPDATE);
    std::shared_ptr<RandomAnimationMeleeAttackBehaviour> _randomAnimationMeleeAttackBehaviour =
        std::make_shared<RandomAnimationMeleeAttackBehaviour>();
    // Carries the configuration. Install passes it to EnemyLevelBehaviour::Install instead of
    // adding it directly as it does the melee behaviour.
    std::shared_ptr<ManticoreLevelBehaviour> _manticoreLevelBehaviour = std::make_shared<ManticoreLevelBehaviour>();
    // This and the three installers below go in last, after the boss's own values and behaviours.
    std::shared_ptr<EntityLifeInstaller> _entityLifeInstaller = std::make_shared<EntityLifeInstaller>();
    std::shared_ptr<Game::Enemy::PatrolInstaller> _patrolInstaller = std::make_shared<Game::Enemy::PatrolInstaller>();
    std::shared_ptr<Game::Enemy::DetectEntityInstaller> _detectEntityInstaller = std::make_shared<Game::Enemy::DetectEntityInstaller>();
    std::shared_ptr<Game::Enemy::NotifyEnemyInstaller> _notifyEnemyInstaller = std::make_shared<Game::Enemy::NotifyEnemyInstaller>();
};

} // namespace Game::Gameplay
