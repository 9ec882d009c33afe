/*
 * Sets up the Barfer enemy and drives its ranged attack, death effects and sounds. The installer
 * adds values that start at zero, BarferLevelBehaviour fills them from the config, and the other
 * behaviours read them when something happens. An attack takes two steps: the shoot action starts
 * the animation, and an event from that animation fires the projectile. Dying can leave puddles by
 * two routes, the animation's explosion event and the entity's death event. The behaviours don't
 * call each other; they meet only in the entity's values, timers and events.
 */
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Audio/BarferAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferInstaller.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferShootBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferVfxBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/DeathExplosionBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/DeathPuddleSpawnBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/PlayEnemySound.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/LifeUseCases.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Game/Gameplay/Player/Weapon/PhysicsShootUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;

namespace {

using namespace EnemyValues;

constexpr int RANGE_ATTACK = Engine::Animation::Animator::StringToHash("RangeAttack");
// Added to the target's position so that shots go one unit above it.
const Engine::Vector3 AIM_OFFSET{0.0f, 1.0f, 0.0f};
// Lifts the start of the downward ray off the ground the enemy stands on, and moves it sideways
// too: from (3, 0, 5) the ray starts at (3.2, 0.2, 5.2).
const Engine::Vector3 PUDDLE_RAY_OFFSET{0.2f, 0.2f, 0.2f};

Engine::Vector3 PositionOf(const IEntity& entity) {
    auto transform = CoreAPI::GetTransform(entity);
    // Without a transform the world origin stands in, so callers always get a usable vector.
    return transform ? transform->Position() : Engine::Vector3::Zero();
}

// The pooled puddle's entity, or null.
std::shared_ptr<Corvel::Entities::SceneEntity> SpawnPuddle(const std::shared_ptr<Engine::ObjectTemplate>& puddleTemplate,
                                                           Engine::Vector3 position) {
    if (!puddleTemplate) return nullptr;
    auto puddle = Engine::Pool::Spawn(puddleTemplate, position, Engine::Quaternion::Identity());
    // Null can also mean that an object was spawned but carries no SceneEntity, so it doesn't
    // prove that the scene is unchanged.
    return puddle ? puddle->GetComponent<Corvel::Entities::SceneEntity>() : nullptr;
}

} // namespace

// --- BarferInstaller

void BarferInstaller::Install(IEntity& entity) {
    // ApplyLevel sends the level's hit points through this event, so it has to exist on the entity
    // before a level is applied.
    LifeAPI::AddSetMaxHitPointAction(entity, std::make_shared<Corvel::Elements::Event<float>>());
    entity.AddBehaviour(std::make_shared<SetMaxHitPointBehaviour>());
    // The zeros are placeholders until the level behaviour writes the config's numbers. Life time
    // and period damage are kept on the Barfer but meant for the puddle it leaves on death.
    LifeAPI::AddLifeTime(entity, New(0.0f));
    WeaponAPI::AddPeriodDamage(entity, New(0.0f));
    WeaponAPI::AddProjectileDamage(entity, New(0.0f));
    // Comes after the values above, because the level behaviour looks them up on the entity and
    // doesn't create them.
    EnemyLevelBehaviour::Install(entity, _barferLevelBehaviour);
    // The three nested installers are optional; one that isn't set is skipped.
    if (_entityLifeInstaller) _entityLifeInstaller->Install(entity);
    if (_detectEntityInstaller) _detectEntityInstaller->Install(entity);
    if (_notifyEnemyInstaller) _notifyEnemyInstaller->Install(entity);
}

// --- BarferLevelBehaviour

void BarferLevelBehaviour::ApplyUnchangedValues(IEntity& entity) {
    // These values are the same at every level, which is why they are kept apart from ApplyLevel.
    // Without a config the entity keeps what it has.
    if (!_config) return;
    if (auto reloading = WeaponAPI::GetReloadingTimer(entity)) SetCompletedDuration(*reloading, _config->AttackCooldown);
    // The shooting distance doubles as the detection radius, so changing it in the config also
    // changes how far the enemy notices targets.
    SetIfAny(Corvel::Objects::AIAPI::GetDetectRadius(entity), _config->ShootDistance);
    SetIfAny(LifeAPI::GetLifeTime(entity), _config->PuddleLifeTime);
}

bool BarferLevelBehaviour::ApplyLevel(IEntity& entity, int level) {
    const BarferLevelConfig* config = nullptr;
    // Returns before anything is written, so a level missing from the table leaves all earlier
    // values in place and the caller learns of it from the result.
    if (!_config || !_config->TryGetConfig(level, config)) return false;
    // Hit points go through an action instead of a plain value, which leaves the change to whoever
    // subscribes to it.
    if (auto setMax = LifeAPI::GetSetMaxHitPointAction(entity)) setMax->Invoke(config->HitPoints);
    SetIfAny(AbilitiyAPI::GetExplosionDamage(entity), config->DeathExplosionDamage);
    SetIfAny(WeaponAPI::GetProjectileDamage(entity), config->ProjectileDamage);
    SetIfAny(WeaponAPI::GetPeriodDamage(entity), config->PuddlePeriodDamage);
    return true;
}

// --- BarferShootBehaviour

void BarferShootBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _reloadingTimer = WeaponAPI::GetReloadingTimer(entity);
    // Kept as a weak pointer, so this behaviour doesn't keep the dispatcher alive and Dispose has
    // to lock it again.
    _animatorDispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    _rangeAttackTimer = WeaponAPI::GetRangeAttackTimer(entity);
    _animator = Corvel::Objects::VisualAPI::GetAnimator(entity);
    if (auto shoot = WeaponAPI::GetShootAction(entity)) shoot->Subscribe(Engine::Action<>::Bind<&BarferShootBehaviour::OnShoot>(this));
    if (auto dispatcher = _animatorDispatcher.lock())
        dispatcher->SubscribeOnEvent("rangeAttack", Engine::Action<>::Bind<&BarferShootBehaviour::OnRangeAttack>(this));
    // The timer is the second way into the reload, beside the animation event.
    if (_rangeAttackTimer)
        _rangeAttackTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&BarferShootBehaviour::OnRangeAttackTimerCompleted>(this));
}

void BarferShootBehaviour::Dispose(IEntity& entity) {
    // Undoes the three subscriptions from Init with the same bindings. The dispatcher may be gone
    // by now, and then there is nothing to remove from it.
    if (auto shoot = WeaponAPI::GetShootAction(entity)) shoot->Unsubscribe(Engine::Action<>::Bind<&BarferShootBehaviour::OnShoot>(this));
    if (auto dispatcher = _animatorDispatcher.lock())
        dispatcher->UnsubscribeOnEvent("rangeAttack", Engine::Action<>::Bind<&BarferShootBehaviour::OnRangeAttack>(this));
    if (_rangeAttackTimer)
        _rangeAttackTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&BarferShootBehaviour::OnRangeAttackTimerCompleted>(this));
}

void BarferShootBehaviour::OnShoot() {
    auto canShoot = WeaponAPI::GetCanShoot(*_entity);
    // A missing value counts as not being allowed to shoot. The request is dropped, not queued for
    // later.
    if (!canShoot || !canShoot->Value()) return;
    if (auto shootEvent = WeaponAPI::GetShootEvent(*_entity)) shootEvent->Invoke();
    // Only the animation starts here; the projectile leaves in OnRangeAttack, when the clip raises
    // its event.
    if (auto animator = _animator.lock()) animator->SetTrigger(RANGE_ATTACK);
    // Guarantees a reload even if the animation event never arrives or finds no target.
    if (_rangeAttackTimer) _rangeAttackTimer->ResetAndStart();
}

void BarferShootBehaviour::OnRangeAttack() {
    auto target = Corvel::Objects::AIAPI::GetTargetEntity(*_entity);
    // The target is read now and not in OnShoot, so the shot goes to where it stands at this
    // moment of the animation. If it was lost in between, nothing is fired or counted.
    const auto targetEntity = target ? target->Value() : nullptr;
    if (!targetEntity) return;
    auto targetTransform = CoreAPI::GetTransform(*targetEntity);
    if (!targetTransform) return;
    Game::Core::PhysicsShootUseCases::Shoot(*_entity, targetTransform->Position() + AIM_OFFSET);
    if (_reloadingTimer) _reloadingTimer->ResetAndStart();
    // Written through SetValue as a new total, and only for shots that were really fired.
    if (auto count = WeaponAPI::GetShootCount(*_entity)) count->SetValue(count->Value() + 1);
}

void BarferShootBehaviour::OnRangeAttackTimerCompleted() {
    // Restarts the reload even if OnRangeAttack has already begun it, so the later of the two
    // counts. If the event comes at 0.4 s and this timer ends at 1 s, the cooldown runs from 1 s.
    if (_reloadingTimer) _reloadingTimer->ResetAndStart();
}

// --- BarferVfxBehaviour

void BarferVfxBehaviour::Init(IEntity& entity) {
    _animatorDispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    if (auto dispatcher = _animatorDispatcher.lock())
        dispatcher->SubscribeOnEvent("explosion", Engine::Action<>::Bind<&BarferVfxBehaviour::OnExplosion>(this));
}

void BarferVfxBehaviour::OnExplosion() {
    if (!_explosionVfxTemplate) return;
    auto point = _explosionSpawnPoint.lock();
    // If the spawn point no longer exists, the effect appears at the world origin without
    // rotation.
    const Engine::Vector3 position = point ? point->Position() : Engine::Vector3::Zero();
    const Engine::Quaternion rotation = point ? point->Rotation() : Engine::Quaternion::Identity();
    if (auto system = Engine::Pool::Spawn<Engine::Rendering::ParticleSystem>(_explosionVfxTemplate, position, rotation))
        system->Play();
}

// --- DeathExplosionBehaviour

void DeathExplosionBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _animatorDispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    if (auto dispatcher = _animatorDispatcher.lock())
        dispatcher->SubscribeOnEvent("explosion", Engine::Action<>::Bind<&DeathExplosionBehaviour::OnExplosion>(this));
}

void DeathExplosionBehaviour::OnExplosion() {
    const Engine::Vector3 position = PositionOf(*_entity);
    auto radius = AbilitiyAPI::GetExplosionRadius(*_entity);
    auto mask = AbilitiyAPI::GetExplosionMask(*_entity);
    auto damage = AbilitiyAPI::GetExplosionDamage(*_entity);
    // The blast needs radius, mask and damage together; if one is missing no damage is dealt, but
    // the puddle below still appears.
    if (radius && mask && damage)
        GrenadeUseCases::TakeDamageExplosion(position, radius->Value(), mask->Value(),
                                             DamageData(damage->Value(), DamageSource::None, DamageType::Default));
    // This puddle keeps its own damage and life, unlike the one from OnDeath, which receives the
    // Barfer's values.
    SpawnPuddle(_puddleTemplate, position);
}

// --- DeathPuddleSpawnBehaviour

void DeathPuddleSpawnBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto death = LifeAPI::GetDeathEvent(entity)) death->Subscribe(Engine::Action<>::Bind<&DeathPuddleSpawnBehaviour::OnDeath>(this));
}

void DeathPuddleSpawnBehaviour::OnDeath() {
    auto surface = CoreAPI::GetMovementSurface(*_entity);
    // Without a surface value the mask is 0, which selects no layer, so the ray finds no ground
    // and no puddle is made.
    const int mask = surface ? static_cast<int>(surface->Value()) : 0;
    Engine::Physics::RaycastHit hit;
    if (!Engine::Physics::Raycast(PositionOf(*_entity) + PUDDLE_RAY_OFFSET, Engine::Vector3::Down(), hit,
                                  Engine::Physics::INFINITE_DISTANCE, mask))
        return;
    // Placed at the point the ray hit, so an enemy that dies in the air still leaves its puddle on
    // the ground below.
    auto puddle = SpawnPuddle(_puddleTemplate, hit.point);
    if (!puddle) return;
    auto periodDamage = WeaponAPI::GetPeriodDamage(*_entity);
    auto puddleDamage = CoreAPI::GetDamage(*puddle);
    // Written after the spawn, when the pool has already enabled the puddle. This works because
    // the puddle reads its damage at each hit and its life only on its first frame.
    if (periodDamage && puddleDamage) puddleDamage->SetValue(periodDamage->Value());
    LifeUseCases::TrySetupLifeTime(*_entity, puddle.get());
}

// --- BarferAudioBehaviour

void BarferAudioBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity))
        dispatcher->SubscribeOnEvent("startAttack", Engine::Action<>::Bind<&BarferAudioBehaviour::OnStartAttack>(this));
    // The sound follows the death action, while DeathPuddleSpawnBehaviour listens to the death
    // event; these are two separate signals on the entity.
    if (auto death = LifeAPI::GetDeathAction(entity)) death->Subscribe(Engine::Action<>::Bind<&BarferAudioBehaviour::OnDeath>(this));
    if (auto damage = LifeAPI::GetTakeDamageAction(entity))
        damage->Subscribe(Engine::Action<std::shared_ptr<DamageData>>::Bind<&BarferAudioBehaviour::OnTakeDamage>(this));
}

void BarferAudioBehaviour::OnStartAttack() { PlayEnemySound(_shootList, *_entity); }
void BarferAudioBehaviour::OnDeath() { PlayEnemySound(_deathList, *_entity); }
// The damage data is ignored, so light and heavy hits draw from the same list.
void BarferAudioBehaviour::OnTakeDamage(std::shared_ptr<DamageData>) { PlayEnemySound(_takeDamageList, *_entity); }

// Static objects in one file are built from top to bottom, so the level entry type is registered
// before BarferConfig, which holds a vector of it.
static const Engine::TypeRegistration<BarferLevelConfig> s_levelConfig{"Game::Gameplay::BarferLevelConfig"};
static const Engine::TypeRegistration<BarferConfig> s_config{"Game::Gameplay::BarferConfig"};
static const Engine::TypeRegistration<BarferLevelBehaviour> s_level{"Game::Gameplay::BarferLevelBehaviour"};
static const Engine::TypeRegistration<BarferInstaller> s_installer{"Game::Gameplay::BarferInstaller"};
static const Engine::TypeRegistration<BarferShootBehaviour> s_shoot{"Game::Gameplay::BarferShootBehaviour"};
static const Engine::TypeRegistration<BarferVfxBehaviour> s_vfx{"Game::Gameplay::BarferVfxBehaviour"};
static const Engine::TypeRegistration<DeathExplosionBehaviour> s_explosion{"Game::Gameplay::DeathExplosionBehaviour"};
static const Engine::TypeRegistration<DeathPuddleSpawnBehaviour> s_puddleSpawn{"Game::Gameplay::DeathPuddleSpawnBehaviour"};
static const Engine::TypeRegistration<BarferAudioBehaviour> s_audio{"Game::Gameplay::BarferAudioBehaviour"};

} // namespace Game::Gameplay
