/*
 * Assembles the Infected from shared values, behaviours and nested installers, and holds the small
 * behaviours that are particular to it. InfectedInstaller::Install lays down the values first,
 * then adds the behaviours and runs the life, patrol, detection and alert installers. The
 * behaviours do not call one another: they look up what they need on the entity by key, and most
 * lookups tolerate a missing value by skipping that step. The level behaviour turns configuration
 * into speed, cooldown, damage and hit points, while the animation behaviours only write animator
 * parameters.
 */
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/StunningAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/DEBUG_RemianingDistance.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/ImpRandomRunAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/InfectedInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/InfectedZombieConfig.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/InfectedZombieLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Infected_AnimationStarter.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Infected_LegsInjuredBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/ObjectStartDeactivator.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/PatrolInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Visual_InfectedInstaller.h"
#include "Game/Gameplay/Player/Abilities/EffectControlBehaviour.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Enemy {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::VisualAPI;

namespace {
// These strings must match the animator's parameter names exactly; a misspelt one still compiles,
// but hashes to another parameter.
constexpr int IDLE_TYPE_INDEX = Engine::Animation::Animator::StringToHash("IdleTypeIndex");
constexpr int RUN_INDEX = Engine::Animation::Animator::StringToHash("RunIndex");
constexpr int IS_LEGS_INJURED = Engine::Animation::Animator::StringToHash("IsLegsInjured");
} // namespace

// --- InfectedInstaller

void InfectedInstaller::Install(IEntity& entity) {
    CoreAPI::AddIsStunning(entity, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false));
    // The scream timer advances with the entity's own update in unscaled time, unlike the
    // detection timer, which its behaviour ticks.
    if (_screamTimer) entity.OnUpdate().Subscribe(Engine::Action<float>::Bind<&Corvel::Elements::Timer::Tick>(_screamTimer));
    Corvel::Objects::AggressiveAPI::AddScreamTimer(entity, _screamTimer);
    // ApplyLevel sends the level's hit points through this event and silently skips them when it
    // is absent, so it has to be on the entity before a level is applied.
    LifeAPI::AddSetMaxHitPointAction(entity, std::make_shared<Corvel::Elements::Event<float>>());
    entity.AddBehaviour(std::make_shared<Game::Gameplay::SetMaxHitPointBehaviour>());
    if (_animationStarter) entity.AddBehaviour(_animationStarter);
    Game::Gameplay::EnemyLevelBehaviour::Install(entity, _levelBehaviour);
    InstallVisual(entity);
    entity.AddBehaviour(std::make_shared<Game::Gameplay::EffectControlBehaviour>());
    // Each nested installer is optional: a null one leaves out its feature and the others still
    // run.
    if (_entityLifeInstaller) _entityLifeInstaller->Install(entity);
    if (_patrolInstaller) _patrolInstaller->Install(entity);
    if (_detectEntityInstaller) _detectEntityInstaller->Install(entity);
    if (_notifyEnemyInstaller) _notifyEnemyInstaller->Install(entity);
}

void InfectedInstaller::InstallVisual(IEntity& entity) {
    entity.AddBehaviour(std::make_shared<Game::Gameplay::StunningAnimationBehaviour>());
}

// --- InfectedZombieLevelBehaviour

void InfectedZombieLevelBehaviour::ApplyUnchangedValues(IEntity& entity) {
    // Without a configuration the agent and the reloading timer keep the values they already have.
    if (!_infectedZombieConfig) return;
    if (auto agent = AIAPI::GetNavMeshAgent(entity)) agent->SetSpeed(_infectedZombieConfig->MoveSpeed);
    // The cooldown gets its length but counts as run out, so the first attack need not wait for
    // it.
    if (auto reloading = Corvel::Objects::WeaponAPI::GetReloadingTimer(entity))
        Game::Gameplay::SetCompletedDuration(*reloading, _infectedZombieConfig->AttackCooldown);
}

bool InfectedZombieLevelBehaviour::ApplyLevel(IEntity& entity, int level) {
    const InfectedZombieLevelConfig* config = nullptr;
    // False means nothing was changed, either for lack of a configuration or of a record for the
    // level. Level 1 reads element 0, so with an empty table every level fails.
    if (!_infectedZombieConfig || !_infectedZombieConfig->TryGetConfig(level, config)) return false;
    if (auto damage = CoreAPI::GetDamage(entity)) damage->SetValue(config->Damage);
    // Damage is written directly, but the maximum goes out as a request through the event added in
    // Install. An entity lacking either still counts as levelled, and the result is true.
    if (auto setMax = LifeAPI::GetSetMaxHitPointAction(entity)) setMax->Invoke(config->HitPoints);
    return true;
}

// --- Animation starters

void Infected_AnimationStarter::Init(IEntity& entity) {
    auto animator = VisualAPI::GetAnimator(entity);
    if (!animator) return;
    // Only index 0 is replaced, so a pose set earlier wins: if the animator already holds 2, it
    // stays 2 whatever _idleAnimation says. An Idle set on purpose is also 0 and cannot be told
    // from an unset one.
    if (animator->GetInteger(IDLE_TYPE_INDEX) == 0) animator->SetInteger(IDLE_TYPE_INDEX, static_cast<int>(_idleAnimation));
}

void ImpRandomRunAnimationBehaviour::Init(IEntity& entity) {
    // The upper bound is excluded: the default count of 2 gives 0 or 1.
    if (auto animator = VisualAPI::GetAnimator(entity)) animator->SetInteger(RUN_INDEX, Engine::Random::Range(0, _animationCount));
}

// --- Visual_InfectedInstaller

void Visual_InfectedInstaller::Install(IEntity& entity) {
    // The random run is optional, while the leg reaction is added in either case.
    if (_randomRunAnimation) entity.AddBehaviour(_randomRunAnimation);
    entity.AddBehaviour(std::make_shared<Infected_LegsInjuredBehaviour>());
}

// --- Infected_LegsInjuredBehaviour

void Infected_LegsInjuredBehaviour::Init(IEntity& entity) {
    // The event passes only the body type, so the handler needs the entity from here. The pointer
    // does not own it and is valid only as long as the entity lives.
    _entity = &entity;
    if (auto destroyed = Corvel::Objects::BodyAPI::GetBodyTypeDestroyAction(entity))
        destroyed->Subscribe(Engine::Action<Game::Gameplay::BodyType>::Bind<&Infected_LegsInjuredBehaviour::OnBodyTypeDestroyed>(this));
}

void Infected_LegsInjuredBehaviour::Dispose(IEntity& entity) {
    if (auto destroyed = Corvel::Objects::BodyAPI::GetBodyTypeDestroyAction(entity))
        destroyed->Unsubscribe(
            Engine::Action<Game::Gameplay::BodyType>::Bind<&Infected_LegsInjuredBehaviour::OnBodyTypeDestroyed>(this));
}

void Infected_LegsInjuredBehaviour::OnBodyTypeDestroyed(Game::Gameplay::BodyType bodyType) {
    // A lost leg stays recorded, and losing the same one twice changes nothing. Other body parts
    // return before the animator is touched.
    if (bodyType == Game::Gameplay::BodyType::RightLeg) _rightLegDestroy = true;
    else if (bodyType == Game::Gameplay::BodyType::LeftLeg) _leftLegDestroy = true;
    else return;
    // The first lost leg still writes false; only when both flags are set does the parameter
    // become true.
    if (auto animator = VisualAPI::GetAnimator(*_entity)) animator->SetBool(IS_LEGS_INJURED, _leftLegDestroy && _rightLegDestroy);
}

// --- PatrolInstaller

void PatrolInstaller::Install(IEntity& entity) {
    // The entity gets its own list built from the configured waypoints, so changes to that list do
    // not reach the installer's. The values go on before the behaviour that patrols by them.
    AIAPI::AddWayPoints(entity, std::make_shared<Engine::List<Game::Gameplay::WaypointData>>(_waypoints.begin(), _waypoints.end()));
    AIAPI::AddWaitingTimer(entity, _timer);
    AIAPI::AddIndex(entity, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(0));
    AIAPI::AddIsPatrolling(entity, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false));
    if (_enemyPatrolBehaviour) entity.AddBehaviour(_enemyPatrolBehaviour);
}

// --- Small components

void ObjectStartDeactivator::Start() {
    // The objects are held weakly: one that is already destroyed locks to null and is skipped.
    for (const auto& object : Objects)
        if (auto live = object.lock()) live->SetActive(false);
}

// The weak pointer does not keep the agent alive, and stays empty when the entity has none.
void DEBUG_RemianingDistance::Init(IEntity& entity) { _agent = AIAPI::GetNavMeshAgent(entity); }

// The registered names are written by hand, so renaming a class does not change its string here;
// both have to be kept in step.
static const Engine::TypeRegistration<InfectedZombieLevelConfig> s_levelConfig{"Game::Enemy::InfectedZombieLevelConfig"};
static const Engine::TypeRegistration<InfectedZombieConfig> s_config{"Game::Enemy::InfectedZombieConfig"};
static const Engine::TypeRegistration<InfectedZombieLevelBehaviour> s_level{"Game::Enemy::InfectedZombieLevelBehaviour"};
static const Engine::TypeRegistration<InfectedInstaller> s_installer{"Game::Enemy::InfectedInstaller"};
static const Engine::TypeRegistration<Infected_AnimationStarter> s_starter{"Game::Enemy::Infected_AnimationStarter"};
static const Engine::TypeRegistration<ImpRandomRunAnimationBehaviour> s_run{"Game::Enemy::ImpRandomRunAnimationBehaviour"};
static const Engine::TypeRegistration<Visual_InfectedInstaller> s_visual{"Game::Enemy::Visual_InfectedInstaller"};
static const Engine::TypeRegistration<Infected_LegsInjuredBehaviour> s_legs{"Game::Enemy::Infected_LegsInjuredBehaviour"};
static const Engine::TypeRegistration<PatrolInstaller> s_patrol{"Game::Enemy::PatrolInstaller"};
static const Engine::TypeRegistration<ObjectStartDeactivator> s_deactivator{"Game::Enemy::ObjectStartDeactivator"};
static const Engine::TypeRegistration<DEBUG_RemianingDistance> s_debugDistance{"Game::Enemy::DEBUG_RemianingDistance"};

} // namespace Game::Enemy
