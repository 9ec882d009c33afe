/*
 * Sets up and runs an enemy with a jump attack. The installer adds values and behaviours to the
 * entity, and the level behaviour fills values from the config. While the prepare timer runs, the
 * follower trails the target with one marker; on its completion a second marker is pinned at the
 * last accepted target position, and landing hides it. An animation event deals the blast, and the
 * end of the attack timer starts the reload. The conditions test the entity's timers, flags and
 * target through callbacks made once per entity.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RotationAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/SkyJumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/DistanceLessMeleeAttackDistance.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/JumpAttackReloadCompleted.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/JumpAttackTimerCompleted.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisAttackFollower.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisConfig.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisInstaller.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisJumpAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisJumpTargetFollowBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MeleeAttackTimerCompleted.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/NotFlyingCondition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/NotJumpingCondition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/TargetInAreaCondition.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/PushUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Plugins/Corvel/Elements/Events/Event.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::JumpAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::MeleeAPI;
using Engine::Vector3;
using namespace EnemyValues;

namespace {

// In seconds, and the same for take-off and landing.
constexpr float PUSH_COLLIDER_SWITCH_DELAY = 1.0f;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// An unset or destroyed object is skipped, so callers need not test their references first.
void SetActive(const std::weak_ptr<Engine::GameObject>& object, bool active) {
    if (auto live = object.lock()) live->SetActive(active);
}

} // namespace

// --- MantisInstaller

void MantisInstaller::Install(IEntity& entity) {
    JumpAPI::AddJumpAttackDelay(entity, _jumpAttackDelay);
    entity.AddBehaviour(std::make_shared<SkyJumpDeathBehaviour>());
    // ApplyLevel raises this event with the level's hit points, and skips them when the entity has
    // no such event.
    LifeAPI::AddSetMaxHitPointAction(entity, std::make_shared<Corvel::Elements::Event<float>>());
    entity.AddBehaviour(std::make_shared<SetMaxHitPointBehaviour>());
    if (_canRotate) Corvel::Objects::RotationAPI::AddCanRotate(entity, _canRotate->Install(entity));
    EnemyLevelBehaviour::Install(entity, _mantisLevelBehaviour);
    // These four parts are optional: one left unset is skipped, and the entity goes without what
    // it would add.
    if (_entityLifeInstaller) _entityLifeInstaller->Install(entity);
    if (_patrolInstaller) _patrolInstaller->Install(entity);
    if (_detectEntityInstaller) _detectEntityInstaller->Install(entity);
    if (_notifyEnemyInstaller) _notifyEnemyInstaller->Install(entity);
}

// --- MantisLevelBehaviour

void MantisLevelBehaviour::ApplyUnchangedValues(IEntity& entity) {
    // Covers the values that are the same at each level; without a config the entity keeps what it
    // has.
    if (!_config) return;
    if (auto agent = AIAPI::GetNavMeshAgent(entity)) agent->SetSpeed(_config->MoveSpeed);
    SetIfAny(JumpAPI::GetJumpDuration(entity), _config->JumpToSkyDuration);
    // The names are easy to mix up: SkyJumpDuration is the length of the prepare timer, while
    // JumpToSkyDuration, set above, is the jump's own duration.
    if (auto prepare = JumpAPI::GetJumpAttackPrepareTimer(entity)) SetCompletedDuration(*prepare, _config->SkyJumpDuration);
    SetIfAny(AbilitiyAPI::GetExplosionForce(entity), _config->SkyJumpDownForce);
    SetIfAny(AbilitiyAPI::GetExplosionBoxSize(entity), _config->SkyJumpDownRadius);
}

// Returns false when there is no config or no entry for the level, and in both cases before
// anything on the entity has changed.
bool MantisLevelBehaviour::ApplyLevel(IEntity& entity, int level) {
    const MantisLevelConfig* config = nullptr;
    if (!_config || !_config->TryGetConfig(level, config)) return false;
    // Hit points go through the event and not through a direct write, so its subscribers carry out
    // the change.
    if (auto setMax = LifeAPI::GetSetMaxHitPointAction(entity)) setMax->Invoke(config->HitPoints);
    SetIfAny(CoreAPI::GetDamage(entity), config->MeleeDamage);
    SetIfAny(AbilitiyAPI::GetExplosionDamage(entity), config->SkyJumpDownDamage);
    return true;
}

// --- MantisJumpAttackBehaviour

void MantisJumpAttackBehaviour::Init(IEntity& entity) {
    // The callbacks below use this plain pointer without a test, so the entity must outlive the
    // subscriptions.
    _entity = &entity;
    _reloadTimer = JumpAPI::GetJumpAttackReloadTimer(entity);
    // The string has to match the name of the event that the attack animation raises, or the blast
    // does not happen.
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity))
        dispatcher->SubscribeOnEvent("mantisJumpAttack", Engine::Action<>::Bind<&MantisJumpAttackBehaviour::OnJumpAttack>(this));
    if (auto timer = JumpAPI::GetJumpAttackTimer(entity))
        timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&MantisJumpAttackBehaviour::OnJumpAttackTimerCompleted>(this));
    if (auto jumping = JumpAPI::GetIsJumping(entity))
        jumping->Subscribe(Engine::Action<bool>::Bind<&MantisJumpAttackBehaviour::OnIsJumping>(this));
}

void MantisJumpAttackBehaviour::OnJumpAttack() {
    P::Log("Mantis jump attack");
    const auto point = _attackPoint.lock();
    // Without an attack point the blast is centred on the Mantis itself.
    const Vector3 centre = point ? point->Position() : CoreAPI::GetTransform(*_entity)->Position();
    auto damage = std::make_shared<DamageData>(ValueOf(AbilitiyAPI::GetExplosionDamage(*_entity)), DamageSource::Enemy, DamageType::Default);
    // Size and force come from ApplyUnchangedValues and the damage from ApplyLevel, so a higher
    // level changes how much the blast hurts but not its reach or push.
    PushUseCases::PushDamageExplosion(_entity, centre, ValueOf(AbilitiyAPI::GetExplosionBoxSize(*_entity)), _layerMask, damage,
                                      ValueOf(AbilitiyAPI::GetExplosionForce(*_entity)));
}

// The reload starts when the attack timer ends, not when it starts: with an attack timer of 2 s
// and a reload of 5 s, the reload is complete 7 s after the attack timer began.
void MantisJumpAttackBehaviour::OnJumpAttackTimerCompleted() {
    if (_reloadTimer) _reloadTimer->ResetAndStart();
}

// A take-off at 0 s and a landing at 0.8 s switch the collider off at 1 s and on again at 1.8 s.
// The value passed in is used, not the flag as it stands when the delay is over.
void MantisJumpAttackBehaviour::OnIsJumping(bool isJumping) {
    // Each change schedules its own switch, so the switches keep the order of the changes.
    std::weak_ptr<Engine::GameObject> collider = _pushPlayerCollider;
    // Captures copies and not this, so the delayed switch does not depend on the behaviour still
    // being alive.
    ZARN::StaticMethods::RoutineHelper::WaitForSecond(Engine::Action<>([collider, isJumping] { SetActive(collider, !isJumping); }),
                                                      PUSH_COLLIDER_SWITCH_DELAY);
}

// These two act at once. A switch already scheduled by OnIsJumping still runs afterwards and may
// reverse them.
void MantisJumpAttackBehaviour::ActivatePushPlayerCollider() { SetActive(_pushPlayerCollider, true); }
void MantisJumpAttackBehaviour::DeactivatePushPlayerCollider() { SetActive(_pushPlayerCollider, false); }

// --- MantisAttackFollower

void MantisAttackFollower::Construct() {
    // Without a parent the follower is no longer carried along by the Mantis's movement. Both
    // markers start hidden.
    Transform()->SetParent(nullptr, true);
    SetActive(_followObject, false);
    SetActive(_fixObject, false);
}

void MantisAttackFollower::FixTarget() {
    auto fix = _fixObject.lock();
    if (!fix) return;
    // Uses the last accepted target position, not the place of the trailing marker, which may lag
    // behind. The marker is moved before it is shown, so it does not appear at its old place
    // first.
    fix->Transform()->SetPosition(_targetPosition);
    fix->SetActive(true);
}

void MantisAttackFollower::UnfixTarget() { SetActive(_fixObject, false); }

void MantisAttackFollower::StartFollow(std::shared_ptr<Engine::Transform> target) {
    // Kept weakly, so following does not keep the target alive; Update does nothing once it is
    // gone.
    _target = target;
    SetActive(_followObject, true);
    _isEnable = true;
}

// _targetPosition is left as it is, so the pinned spot does not depend on the following still
// being on.
void MantisAttackFollower::StopFollow() {
    _isEnable = false;
    SetActive(_followObject, false);
    _target.reset();
}

void MantisAttackFollower::DestroyFollower() { Engine::Destroy(GameObject()); }

void MantisAttackFollower::Update() {
    if (!_isEnable) return;
    const auto target = _target.lock();
    const auto follow = _followObject.lock();
    if (!target || !follow) return;
    const Vector3 position = target->Position();
    // A target outside OpenArea is ignored for this update: the marker stays where it is, and
    // _targetPosition keeps the last point that lay inside.
    if (!Game::Core::NavMeshUseCases::IsPointInAreaMask(position, Game::Core::NavMeshUseCases::GetAreaMask("OpenArea"))) return;
    _targetPosition = position;
    const Vector3 from = follow->Transform()->Position();
    // The rate is a share of the remaining way per update, not per second: at 0.1 a marker 10
    // units away moves 1, then 0.9. The clamp stops it from overshooting or moving away; 1 jumps
    // straight to the target.
    follow->Transform()->SetPosition(Vector3::Lerp(from, position, std::clamp(_followRate, 0.0f, 1.0f)));
}

// --- MantisJumpTargetFollowBehaviour

void MantisJumpTargetFollowBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // Done before the subscriptions, so the follower is detached and its markers are hidden before
    // the first prepare phase can show one.
    if (auto follower = _mantisAttackFollower.lock()) follower->Construct();
    // Kept in a field so that Dispose unsubscribes from the same timer.
    _prepareTimer = JumpAPI::GetJumpAttackPrepareTimer(entity);
    if (_prepareTimer) {
        _prepareTimer->OnStarted.Subscribe(Engine::Action<>::Bind<&MantisJumpTargetFollowBehaviour::OnPrepareStarted>(this));
        _prepareTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&MantisJumpTargetFollowBehaviour::OnPrepareCompleted>(this));
    }
    if (auto grounded = CoreAPI::GetIsGrounded(entity))
        grounded->Subscribe(Engine::Action<bool>::Bind<&MantisJumpTargetFollowBehaviour::OnGroundedChanged>(this));
}

void MantisJumpTargetFollowBehaviour::Dispose(IEntity& entity) {
    if (_prepareTimer) {
        // Bind builds a new Action here, so removal relies on two Actions with the same method and
        // object counting as equal. Method and object must therefore match those in Init.
        _prepareTimer->OnStarted.Unsubscribe(Engine::Action<>::Bind<&MantisJumpTargetFollowBehaviour::OnPrepareStarted>(this));
        _prepareTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&MantisJumpTargetFollowBehaviour::OnPrepareCompleted>(this));
    }
    if (auto grounded = CoreAPI::GetIsGrounded(entity))
        grounded->Unsubscribe(Engine::Action<bool>::Bind<&MantisJumpTargetFollowBehaviour::OnGroundedChanged>(this));
    // Detached at init, the follower would outlive its Mantis.
    if (auto follower = _mantisAttackFollower.lock()) follower->DestroyFollower();
}

void MantisJumpTargetFollowBehaviour::OnPrepareStarted() {
    auto follower = _mantisAttackFollower.lock();
    // The target is looked up once per prepare phase, so a change of target during it does not
    // redirect the marker. Without a target nothing is followed.
    const auto target = TargetOf(*_entity);
    auto transform = target ? CoreAPI::GetTransform(*target) : nullptr;
    if (follower && transform) follower->StartFollow(transform);
}

void MantisJumpTargetFollowBehaviour::OnPrepareCompleted() {
    auto follower = _mantisAttackFollower.lock();
    if (!follower) return;
    // Pinned first and then stopped, so the fixed marker is already shown when the trailing one
    // disappears.
    follower->FixTarget();
    follower->StopFollow();
}

void MantisJumpTargetFollowBehaviour::OnGroundedChanged(bool isGrounded) {
    P::Log(std::string("Is grounded = ") + TrueOrFalse(isGrounded));
    // Only landing matters: the pinned marker stays visible for as long as the Mantis is in the
    // air.
    if (!isGrounded) return;
    if (auto follower = _mantisAttackFollower.lock()) follower->UnfixTarget();
}

// --- Conditions

DistanceLessMeleeAttackDistance::Callback DistanceLessMeleeAttackDistance::Create(IEntity& entity) const {
    // The distance value is fetched once, but its number and the target are read at each call, so
    // changes to either take effect. The value must exist when the callback runs.
    return Callback([e = &entity, reach = MeleeAPI::GetMeleeAttackDistance(entity)] {
        const auto target = TargetOf(*e);
        if (!target) return false;
        const float r = reach->Value();
        // Strictly nearer: with a reach of 2, a target 1.9 away passes (3.61 < 4) and one exactly
        // 2 away does not.
        return (CoreAPI::GetTransform(*target)->Position() - CoreAPI::GetTransform(*e)->Position()).SqrMagnitude() < r * r;
    });
}

JumpAttackReloadCompleted::Callback JumpAttackReloadCompleted::Create(IEntity& entity) const {
    // The timer is fetched at creation and read without a test, so it must be on the entity before
    // the condition is made. The two timer conditions below keep the same rule.
    return Callback([timer = JumpAPI::GetJumpAttackReloadTimer(entity)] { return timer->IsCompleted(); });
}

JumpAttackTimerCompleted::Callback JumpAttackTimerCompleted::Create(IEntity& entity) const {
    return Callback([timer = JumpAPI::GetJumpAttackTimer(entity)] { return timer->IsCompleted(); });
}

MeleeAttackTimerCompleted::Callback MeleeAttackTimerCompleted::Create(IEntity& entity) const {
    return Callback([timer = MeleeAPI::GetMeleeAttackTimer(entity)] { return timer->IsCompleted(); });
}

NotFlyingCondition::Callback NotFlyingCondition::Create(IEntity& entity) const {
    // Keeps the value's handle and not its state at creation, so each call answers for the present
    // moment.
    return Callback([flying = JumpAPI::GetIsFlying(entity)] { return !flying->Value(); });
}

NotJumpingCondition::Callback NotJumpingCondition::Create(IEntity& entity) const {
    return Callback([jumping = JumpAPI::GetIsJumping(entity)] { return !jumping->Value(); });
}

TargetInAreaCondition::Callback TargetInAreaCondition::Create(IEntity& entity) const {
    // The mask is copied at creation, so changing AreaMask later does not affect callbacks already
    // made.
    return Callback([e = &entity, mask = AreaMask] {
        const auto target = TargetOf(*e);
        // The target is tested first, so its transform is not read when there is none; no target
        // counts as not in the area.
        const bool inArea = target && Game::Core::NavMeshUseCases::IsPointInAreaMask(CoreAPI::GetTransform(*target)->Position(), mask);
        P::Log(std::string("Result target in area = ") + TrueOrFalse(inArea));
        return inArea;
    });
}

// Registered during static initialisation. Each name is written out apart from its class, so the
// two have to be kept in step by hand.
static const Engine::TypeRegistration<MantisLevelConfig> s_levelConfig{"Game::Gameplay::MantisLevelConfig"};
static const Engine::TypeRegistration<MantisConfig> s_config{"Game::Gameplay::MantisConfig"};
static const Engine::TypeRegistration<MantisLevelBehaviour> s_level{"Game::Gameplay::MantisLevelBehaviour"};
static const Engine::TypeRegistration<MantisInstaller> s_installer{"Game::Gameplay::MantisInstaller"};
static const Engine::TypeRegistration<MantisJumpAttackBehaviour> s_jumpAttack{"Game::Gameplay::MantisJumpAttackBehaviour"};
static const Engine::TypeRegistration<MantisAttackFollower> s_follower{"Game::Gameplay::MantisAttackFollower"};
static const Engine::TypeRegistration<MantisJumpTargetFollowBehaviour> s_followBehaviour{
    "Game::Gameplay::MantisJumpTargetFollowBehaviour"};
static const Engine::TypeRegistration<MantisAudioBehaviour> s_audio{"Game::Gameplay::MantisAudioBehaviour"};
static const Engine::TypeRegistration<DistanceLessMeleeAttackDistance> s_lessMelee{"Game::Gameplay::DistanceLessMeleeAttackDistance"};
static const Engine::TypeRegistration<JumpAttackReloadCompleted> s_reloadDone{"Game::Gameplay::JumpAttackReloadCompleted"};
static const Engine::TypeRegistration<JumpAttackTimerCompleted> s_jumpDone{"Game::Gameplay::JumpAttackTimerCompleted"};
static const Engine::TypeRegistration<MeleeAttackTimerCompleted> s_meleeDone{"Game::Gameplay::MeleeAttackTimerCompleted"};
static const Engine::TypeRegistration<NotFlyingCondition> s_notFlying{"Game::Gameplay::NotFlyingCondition"};
static const Engine::TypeRegistration<NotJumpingCondition> s_notJumping{"Game::Gameplay::NotJumpingCondition"};
static const Engine::TypeRegistration<TargetInAreaCondition> s_inArea{"Game::Gameplay::TargetInAreaCondition"};

} // namespace Game::Gameplay
