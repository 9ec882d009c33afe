/*
 * Assembles the boss entity, fills it from the configuration and varies its melee animation.
 * Install first adds values, several of them zero, and then behaviours; ApplyUnchangedValues later
 * looks the values up through the same API classes and overwrites them with the configured
 * numbers. An addition in Install and its write in ApplyUnchangedValues therefore belong together.
 * Melee requests reach RandomAnimationMeleeAttackBehaviour by subscription, which sets an index on
 * the animator.
 */
#include <algorithm>
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/SkyJumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/ManticoreConfig.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/ManticoreInstaller.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/ManticoreLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/RandomAnimationMeleeAttackBehaviour.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Plugins/Corvel/Elements/Events/Event.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::JumpAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;
using namespace EnemyValues;

// --- ManticoreInstaller

void ManticoreInstaller::Install(IEntity& entity) {
    if (_shootAttackTimer) _shootAttackTimer->Install(entity);
    WeaponAPI::AddShootDistance(entity, _shootDistance);
    // New makes a fresh variable for each call, so these values belong to this entity and have no
    // member in the installer.
    WeaponAPI::AddTargetShootCount(entity, New(DEFAULT_TARGET_SHOOT_COUNT));
    WeaponAPI::AddRangeAttackDuration(entity, New(DEFAULT_RANGE_ATTACK_DURATION));
    // The zeros for period damage, life time and projectile damage are placeholders; the
    // configuration supplies 2, 1 and 3 by default. Without a configuration they stay at zero.
    WeaponAPI::AddPeriodDamage(entity, New(0.0f));
    LifeAPI::AddLifeTime(entity, New(0.0f));
    WeaponAPI::AddProjectileDamage(entity, New(0.0f));
    Corvel::Objects::AggressiveAPI::AddIsAggressive(entity, New(false));
    Corvel::Objects::AggressiveAPI::AddAggressiveDuration(entity, _aggressiveDuration);
    JumpAPI::AddJumpDelay(entity, _jumpDelay);
    JumpAPI::AddJumpAttackDelay(entity, _jumpAttackDelay);
    entity.AddBehaviour(std::make_shared<SkyJumpDeathBehaviour>());
    if (_randomAnimationMeleeAttackBehaviour) entity.AddBehaviour(_randomAnimationMeleeAttackBehaviour);
    // The request event has to exist by the time ApplyUnchangedValues looks it up; if it were
    // missing, the configured hit points would not be sent.
    LifeAPI::AddSetMaxHitPointAction(entity, std::make_shared<Corvel::Elements::Event<float>>());
    entity.AddBehaviour(std::make_shared<SetMaxHitPointBehaviour>());
    EnemyLevelBehaviour::Install(entity, _manticoreLevelBehaviour);
    // The remaining installers are optional, and a null one leaves out its feature without
    // stopping the others.
    if (_entityLifeInstaller) _entityLifeInstaller->Install(entity);
    if (_patrolInstaller) _patrolInstaller->Install(entity);
    if (_detectEntityInstaller) _detectEntityInstaller->Install(entity);
    if (_notifyEnemyInstaller) _notifyEnemyInstaller->Install(entity);
}

// --- ManticoreLevelBehaviour

void ManticoreLevelBehaviour::ApplyUnchangedValues(IEntity& entity) {
    // Without a configuration the values from Install stay as they are.
    if (!_config) return;
    // Goes through the request instead of writing the maximum directly, which leaves the change to
    // whatever handles that event.
    if (auto setMax = LifeAPI::GetSetMaxHitPointAction(entity)) setMax->Invoke(_config->HitPoints);
    SetIfAny(JumpAPI::GetJumpDuration(entity), _config->JumpToSkyDuration);
    SetIfAny(CoreAPI::GetDamage(entity), _config->MeleeDamage);
    // Install does not add this timer itself, so the lookup may find none and the duration is then
    // skipped.
    if (auto prepare = JumpAPI::GetJumpAttackPrepareTimer(entity)) SetCompletedDuration(*prepare, _config->SkyJumpDuration);
    SetIfAny(JumpAPI::GetJumpAttackDelay(entity), _config->JumpAttackDelay);
    SetIfAny(JumpAPI::GetJumpDelay(entity), _config->JumpDelay);
    // The landing after the sky jump shares the general explosion values, so code that reads those
    // on this entity sees the sky jump's numbers.
    SetIfAny(AbilitiyAPI::GetExplosionDamage(entity), _config->SkyJumpDownDamage);
    SetIfAny(AbilitiyAPI::GetExplosionForce(entity), _config->SkyJumpDownForce);
    SetIfAny(AbilitiyAPI::GetExplosionBoxSize(entity), _config->SkyJumpDownBoxSize);
    // Replaces the 5 from Install, with 3 by default.
    SetIfAny(WeaponAPI::GetTargetShootCount(entity), _config->TargetShootCount);
    SetIfAny(WeaponAPI::GetRangeAttackDuration(entity), _config->RandomShootingDuration);
    SetIfAny(LifeAPI::GetLifeTime(entity), _config->PuddleLifeTime);
    SetIfAny(WeaponAPI::GetProjectileDamage(entity), _config->ProjectileDamage);
    SetIfAny(WeaponAPI::GetPeriodDamage(entity), _config->PuddlePeriodDamage);
}

// The result only tells whether a record exists for the level; it is false without a configuration
// as well.
bool ManticoreLevelBehaviour::ApplyLevel(IEntity&, int level) {
    // The boss is the same at every level: a record is looked up and applies nothing.
    const ManticoreLevelConfig* config = nullptr;
    return _config && _config->TryGetConfig(level, config);
}

// --- RandomAnimationMeleeAttackBehaviour

void RandomAnimationMeleeAttackBehaviour::Init(IEntity& entity) {
    // Stored before subscribing because OnMeleeAttack dereferences it without a check. It is a
    // plain pointer, so the entity must outlive the subscription.
    _entity = &entity;
    if (auto request = Corvel::Objects::MeleeAPI::GetMeleeAttackAction(entity))
        request->Subscribe(Engine::Action<>::Bind<&RandomAnimationMeleeAttackBehaviour::OnMeleeAttack>(this));
}

void RandomAnimationMeleeAttackBehaviour::OnMeleeAttack() {
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(*_entity);
    if (!animator) return;
    // The lower limit of 1 keeps the range from being empty or reversed: a count of 3 asks for
    // Range(0, 3), while 0 or -2 asks for Range(0, 1).
    animator->SetInteger(Game::Core::AnimatorHash::s_MeleeAttackIndex, Engine::Random::Range(0, std::max(_randomAttackCount, 1)));
}

// Registers the types under fixed names during static initialisation; the level record and the
// configuration are separate types and need their own entries.
static const Engine::TypeRegistration<ManticoreLevelConfig> s_levelConfig{"Game::Gameplay::ManticoreLevelConfig"};
static const Engine::TypeRegistration<ManticoreConfig> s_config{"Game::Gameplay::ManticoreConfig"};
static const Engine::TypeRegistration<ManticoreLevelBehaviour> s_level{"Game::Gameplay::ManticoreLevelBehaviour"};
static const Engine::TypeRegistration<ManticoreInstaller> s_installer{"Game::Gameplay::ManticoreInstaller"};
static const Engine::TypeRegistration<RandomAnimationMeleeAttackBehaviour> s_randomMelee{
    "Game::Gameplay::RandomAnimationMeleeAttackBehaviour"};

} // namespace Game::Gameplay
