/*
 * Gathers the starting values and the behaviour objects of one Thug, and exposes them to data
 * under the keys in Register. Install is the single entry point that receives the entity. The
 * behaviours are held by shared pointer and, with one exception, are built together with the
 * installer, so data may leave them out and their own defaults still apply. Some values here have
 * counterparts in ThugConfig and ThugLevelConfig with different defaults, so check both places
 * when tuning.
 */
#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/DeadColliderBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/PatrolInstaller.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/AnimationTimerInitializer.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ScreamAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugDashBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugMeleeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/TriggerDashBehaviour.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/AndExpression_EntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The Thug species: aggression, melee, dash and speed values with their behaviours, the can-rotate
// condition, the level behaviour (which replaces the speed and dash values at init), then life,
// patrol, detection and alerts. Data: "attackPoint", "meleeAttackDamage" (6), "meleeAttackForce"
// (3), "dashDuration" (2), "dashSpeed" (5), "dashDistanceZ" (0.4), "maxSpeed" (3),
// "aggressiveDuration" (2.5), "maxFollowDistance" (6), "screamAudioBehaviour",
// "meleeAttackInitializer", "rangeAttackIntializer", "thugDashBehaviour", "triggerDashBehaviour",
// "deadColliderBehaviour", "canRotateInstaller", "thugMeleeAttackBehaviour", "thugLevelBehaviour",
// "entityLifeInstaller", "patrolInstaller", "detectEntityInstaller", "notifyEnemyInstaller".
class ThugInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    // The strings are the keys that data is matched by, independent of the member names. A new
    // member needs its own line here before data can set it, and a changed key no longer matches
    // data written with the old one.
    static void Register(Engine::TypeBuilder<ThugInstaller> type) {
        type.Field("attackPoint", &ThugInstaller::_attackPoint)
            .Field("meleeAttackDamage", &ThugInstaller::_meleeAttackDamage)
            .Field("meleeAttackForce", &ThugInstaller::_meleeAttackForce)
            .Field("dashDuration", &ThugInstaller::_dashDuration)
            .Field("dashSpeed", &ThugInstaller::_dashSpeed)
            .Field("dashDistanceZ", &ThugInstaller::_dashDistanceZ)
            .Field("maxSpeed", &ThugInstaller::_maxSpeed)
            .Field("aggressiveDuration", &ThugInstaller::_aggressiveDuration)
            .Field("maxFollowDistance", &ThugInstaller::_maxFollowDistance)
            .Field("screamAudioBehaviour", &ThugInstaller::_screamAudioBehaviour)
            .Field("meleeAttackInitializer", &ThugInstaller::_meleeAttackInitializer)
            .Field("rangeAttackIntializer", &ThugInstaller::_rangeAttackIntializer)
            .Field("thugDashBehaviour", &ThugInstaller::_thugDashBehaviour)
            .Field("triggerDashBehaviour", &ThugInstaller::_triggerDashBehaviour)
            .Field("deadColliderBehaviour", &ThugInstaller::_deadColliderBehaviour)
            .Field("canRotateInstaller", &ThugInstaller::_canRotateInstaller)
            .Field("thugMeleeAttackBehaviour", &ThugInstaller::_thugMeleeAttackBehaviour)
            .Field("thugLevelBehaviour", &ThugInstaller::_thugLevelBehaviour)
            .Field("entityLifeInstaller", &ThugInstaller::_entityLifeInstaller)
            .Field("patrolInstaller", &ThugInstaller::_patrolInstaller)
            .Field("detectEntityInstaller", &ThugInstaller::_detectEntityInstaller)
            .Field("notifyEnemyInstaller", &ThugInstaller::_notifyEnemyInstaller);
    }

    // Weak, so the installer does not keep the transform alive; it has to be locked and tested
    // before use. ThugMeleeAttackBehaviour holds an attack point of its own, under its own data
    // key or through SetAttackPoint.
    std::weak_ptr<Engine::Transform> _attackPoint;
    // The per-level table has its own damage and force: ThugLevelConfig defaults to 3 and 8,
    // against 6 and 3 here.
    float _meleeAttackDamage = 6.0f;
    float _meleeAttackForce = 3.0f;
    float _dashDuration = 2.0f;
    // ThugConfig carries a separate dash speed, 6 by default against 5 here, and a dash target
    // distance of 10 against the 0.4 below.
    float _dashSpeed = 5.0f;
    float _dashDistanceZ = 0.4f;
    float _maxSpeed = 3.0f;
    // A shared variable where the neighbouring values are plain floats: everyone holding this
    // pointer sees a later change, whereas a copied float would stay as it was.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _aggressiveDuration =
        std::make_shared<Corvel::Elements::ReactiveVariable<float>>(2.5f);
    float _maxFollowDistance = 6.0f;
    std::shared_ptr<ScreamAudioBehaviour> _screamAudioBehaviour = std::make_shared<ScreamAudioBehaviour>();
    // Melee and range attacks use two instances of the same type, so each can be given its own
    // data without affecting the other.
    std::shared_ptr<AnimationTimerInitializer> _meleeAttackInitializer = std::make_shared<AnimationTimerInitializer>();
    std::shared_ptr<AnimationTimerInitializer> _rangeAttackIntializer = std::make_shared<AnimationTimerInitializer>();
    std::shared_ptr<ThugDashBehaviour> _thugDashBehaviour = std::make_shared<ThugDashBehaviour>();
    std::shared_ptr<TriggerDashBehaviour> _triggerDashBehaviour = std::make_shared<TriggerDashBehaviour>();
    std::shared_ptr<DeadColliderBehaviour> _deadColliderBehaviour = std::make_shared<DeadColliderBehaviour>();
    // The one shared pointer here without a default object. It stays null until data supplies it,
    // so code that uses it cannot count on it the way it can on the others.
    std::shared_ptr<Corvel::Extensions::AndExpression_EntityInstaller> _canRotateInstaller;
    std::shared_ptr<ThugMeleeAttackBehaviour> _thugMeleeAttackBehaviour = std::make_shared<ThugMeleeAttackBehaviour>();
    // Starts with a default ThugConfig of its own, so the species values exist even when data
    // names no config.
    std::shared_ptr<ThugLevelBehaviour> _thugLevelBehaviour = std::make_shared<ThugLevelBehaviour>();
    std::shared_ptr<EntityLifeInstaller> _entityLifeInstaller = std::make_shared<EntityLifeInstaller>();
    std::shared_ptr<Game::Enemy::PatrolInstaller> _patrolInstaller = std::make_shared<Game::Enemy::PatrolInstaller>();
    std::shared_ptr<Game::Enemy::DetectEntityInstaller> _detectEntityInstaller = std::make_shared<Game::Enemy::DetectEntityInstaller>();
    std::shared_ptr<Game::Enemy::NotifyEnemyInstaller> _notifyEnemyInstaller = std::make_shared<Game::Enemy::NotifyEnemyInstaller>();
};

} // namespace Game::Gameplay
