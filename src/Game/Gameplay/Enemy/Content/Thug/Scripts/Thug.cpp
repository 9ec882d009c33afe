/*
 * Runs the Thug enemy: its installation, level scaling, attacks, dash, scream and the checks its
 * behaviour tree uses. ThugInstaller puts shared values and behaviours on the entity, and the
 * other classes find each other only through those values. Tree nodes write flags such as
 * IsDashing, IsCrushing and IsAggressive; conditions read them back, and ThugDashBehaviour
 * switches colliders when IsDashing changes. Melee and range damage is dealt from animator events,
 * while dash damage comes from a trigger sensor. Values must be on the entity before the code that
 * looks them up; most lookups tolerate a missing one by failing or doing nothing.
 */
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/DashAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/RangeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/HaltAndRequest.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/CameraUseCases.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/AgentDashMovingNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/AgentDashMovingNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/AgentRangeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/AgentRangeAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/AnimationTimerInitializer.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/CanMeleeAttack_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/CanReachFirstStepToTarget_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DashCrushNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DashCrushNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DistanceLessDashDistanceZ_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DistanceLessMeleeAttackDistance_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DistanceLessRangeAttackDistance_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DistanceMoreMaxFollowDistance_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DistanceMoreMeleeAttackDistance_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsAggressiveCondition.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsCrushingCondition.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsDashingCondition.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsPointInCameraView_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsTargetNotReachable_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsTargetZReachable_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/MoveAgentToZTargetPositionNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/MoveAgentToZTargetPositionNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/MoveSpeedDebugBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ScreamAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ScreamNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ScreamNodeAsset.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugDashBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugInstaller.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugMeleeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugRangeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/TriggerDashBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/MeleeAttack/PushUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Objects::AggressiveAPI;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::DashAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::RangeAPI;
using State = Corvel::Extensions::EntityBehaviourNode::State;
using Engine::Vector3;

namespace {

using namespace EnemyValues;

// These hashes must match the trigger names in the Thug's animator, since SetTrigger is called
// with the hash and not the text.
constexpr int RANGE_ATTACK = Engine::Animation::Animator::StringToHash("RangeAttack");
constexpr int CRUSH = Engine::Animation::Animator::StringToHash("Crush");
constexpr int START_AGGRESSIVE = Engine::Animation::Animator::StringToHash("StartAggressive");
// Compared with a squared length, so it stands for a length of 1e-5, the same size as
// MIN_PUSH_DISTANCE, which is compared with a plain length.
constexpr float ZERO_SQR_LENGTH = 1e-10f;
constexpr float MIN_PUSH_DISTANCE = 1e-5f;

// The positions of the entity and of its target; false when either is missing.
bool TryGetPositions(const IEntity& entity, Vector3& own, Vector3& target) {
    // Both outputs are written only after every check has passed, so on false the caller's vectors
    // are untouched and must not be read.
    const auto targetEntity = TargetOf(entity);
    if (!targetEntity) return false;
    auto ownTransform = CoreAPI::GetTransform(entity);
    auto targetTransform = CoreAPI::GetTransform(*targetEntity);
    if (!ownTransform || !targetTransform) return false;
    own = ownTransform->Position();
    target = targetTransform->Position();
    return true;
}

// Right when the target lies strictly to the right, else left.
Vector3 DashDirection(Vector3 own, Vector3 target) { return target.x - own.x > 0.0f ? Vector3::Right() : Vector3::Left(); }

// True when the navigation ray is stopped between the two points; callers need only the answer, so
// the hit details are dropped.
bool IsBlocked(Vector3 from, Vector3 to) {
    Engine::Nav::NavMeshHit hit;
    return Engine::Nav::NavMesh::Raycast(from, to, hit, Engine::Nav::NavMesh::ALL_AREAS);
}

// The squared distance to the target compared with a squared value; false without one of them.
template <class Compare>
bool CompareTargetDistance(const EntityPtr& entity, const std::shared_ptr<Corvel::Elements::IReactiveVariable<float>>& distance,
                           Compare compare) {
    // The entity is checked here as well as in the callers, because they pass a null distance for
    // a null entity and this test catches both.
    if (!entity || !distance) return false;
    Vector3 own, target;
    if (!TryGetPositions(*entity, own, target)) return false;
    // Comparing squares avoids a square root and needs a distance that is not negative. With an
    // offset of (3, 0, 4) and a distance of 5 both sides are 25, so a "less" predicate using <=
    // answers true and a "more" predicate using > answers false.
    return compare((target - own).SqrMagnitude(), distance->Value() * distance->Value());
}

// Shared by the melee and range hits, so both count as DamageSource::Enemy; the dash builds its
// own DamageData with another source.
void HitTarget(const EntityPtr& target, float damage) {
    TakeDamageUseCases::TryTakeDamage(target, std::make_shared<DamageData>(damage, DamageSource::Enemy, DamageType::Default));
}

} // namespace

// --- ThugInstaller

void ThugInstaller::Install(IEntity& entity) {
    // Added as it is, without New, because ScreamNode calls it to get the seconds instead of
    // reading a stored value.
    AggressiveAPI::AddAggressiveDuration(entity, _aggressiveDuration);
    AggressiveAPI::AddIsAggressive(entity, New(false));
    // The point is held weakly, so this adds null if it is already gone. ThugRangeAttackBehaviour
    // reads this value, while the melee behaviour uses a point of its own.
    MeleeAPI::AddAttackPoint(entity, _attackPoint.lock());
    MeleeAPI::AddMeleeDamage(entity, New(_meleeAttackDamage));
    Corvel::Objects::PhysicsAPI::AddForce(entity, New(_meleeAttackForce));
    if (_thugMeleeAttackBehaviour) entity.AddBehaviour(_thugMeleeAttackBehaviour);
    // The dash values start from the installer's fields; ThugLevelBehaviour writes the config's
    // numbers over them when it has a config.
    DashAPI::AddDashDuration(entity, New(_dashDuration));
    DashAPI::AddDashSpeed(entity, New(_dashSpeed));
    DashAPI::AddDashDistanceZ(entity, New(_dashDistanceZ));
    DashAPI::AddIsDashing(entity, New(false));
    DashAPI::AddIsCrushing(entity, New(false));
    CoreAPI::AddMaxSpeed(entity, New(_maxSpeed));
    // Starts at zero and gets its real number from StoneDamage when ApplyLevel finds a config for
    // the level.
    Corvel::Objects::WeaponAPI::AddProjectileDamage(entity, New(0.0f));
    AIAPI::AddMaxFollowDistance(entity, New(_maxFollowDistance));
    // ApplyLevel invokes this event to change the hit points, so it has to be on the entity before
    // a level is applied.
    Corvel::Objects::LifeAPI::AddSetMaxHitPointAction(entity, std::make_shared<Corvel::Elements::Event<float>>());
    entity.AddBehaviour(std::make_shared<SetMaxHitPointBehaviour>());
    const std::shared_ptr<Corvel::Entities::IEntityBehaviour> behaviours[] = {
        _screamAudioBehaviour, _meleeAttackInitializer, _rangeAttackIntializer,
        _thugDashBehaviour,    _triggerDashBehaviour,   _deadColliderBehaviour};
    // Each of these may be left unset in data; a null one is skipped, and the Thug then simply
    // lacks that behaviour.
    for (const auto& behaviour : behaviours)
        if (behaviour) entity.AddBehaviour(behaviour);
    if (_canRotateInstaller) _canRotateInstaller->Install(entity);
    // The level behaviour writes into values that must already exist, such as MaxSpeed, DashSpeed,
    // MeleeDamage and Force, so it is installed after they have been added.
    EnemyLevelBehaviour::Install(entity, _thugLevelBehaviour);
    if (_entityLifeInstaller) _entityLifeInstaller->Install(entity);
    if (_patrolInstaller) _patrolInstaller->Install(entity);
    if (_detectEntityInstaller) _detectEntityInstaller->Install(entity);
    if (_notifyEnemyInstaller) _notifyEnemyInstaller->Install(entity);
}

// --- ThugLevelBehaviour

void ThugLevelBehaviour::ApplyUnchangedValues(IEntity& entity) {
    // Without a config the values given by the installer stay in force. The numbers below are the
    // same for every level; those that depend on the level are set in ApplyLevel.
    if (!_config) return;
    SetIfAny(CoreAPI::GetMaxSpeed(entity), _config->MoveSpeed);
    SetIfAny(DashAPI::GetDashSpeed(entity), _config->DashSpeed);
    SetIfAny(DashAPI::GetDashDuration(entity), _config->DashDuration);
    SetIfAny(DashAPI::GetDashDistanceZ(entity), _config->DashTargetDistanceZ);
    // The cooldown becomes the timer's duration and the timer is left completed, not running, so
    // the Thug does not begin with a cooldown to wait out.
    if (auto reloading = Corvel::Objects::WeaponAPI::GetReloadingTimer(entity)) SetCompletedDuration(*reloading, _config->ThrowCooldown);
    SetIfAny(Corvel::Objects::WeaponAPI::GetShootDistance(entity), _config->ThrowDistance);
}

// Returns false before touching any value when there is no config or the level has no entry, so a
// failed call leaves the earlier level's numbers whole.
bool ThugLevelBehaviour::ApplyLevel(IEntity& entity, int level) {
    const ThugLevelConfig* config = nullptr;
    if (!_config || !_config->TryGetConfig(level, config)) return false;
    // Hit points go through the event rather than a direct write, which leaves the change to
    // whoever subscribes; the other numbers are plain values that readers fetch at the moment of a
    // hit.
    if (auto setMax = Corvel::Objects::LifeAPI::GetSetMaxHitPointAction(entity)) setMax->Invoke(config->HitPoints);
    SetIfAny(MeleeAPI::GetMeleeDamage(entity), config->MeleeDamage);
    SetIfAny(Corvel::Objects::PhysicsAPI::GetForce(entity), config->MeleeForce);
    SetIfAny(Corvel::Objects::WeaponAPI::GetProjectileDamage(entity), config->StoneDamage);
    return true;
}

// --- Behaviours

void ThugDashBehaviour::Init(IEntity& entity) {
    // From here on the colliders follow IsDashing, which AgentDashMovingNode raises while it moves
    // and lowers in OnDisable.
    if (auto dashing = DashAPI::GetIsDashing(entity))
        dashing->Subscribe(Engine::Action<bool>::Bind<&ThugDashBehaviour::OnDashingChanged>(this));
}

// Trigger and solid collider are swapped, never both switched the same way: during a dash the
// trigger is on and the collider off, so the Thug passes into bodies and hits them through
// TriggerDashBehaviour. When the dash ends both go back.
void ThugDashBehaviour::OnDashingChanged(bool isDashing) {
    if (auto trigger = _trigger.lock()) trigger->SetEnabled(isDashing);
    if (auto collider = _collider.lock()) collider->SetEnabled(!isDashing);
}

void TriggerDashBehaviour::Init(IEntity& entity) {
    // Set before subscribing, because OnEntered dereferences it without a check. The entity is not
    // owned here and must outlive the subscription.
    _entity = &entity;
    if (auto sensor = _triggerSensor.lock())
        sensor->OnEntered.Subscribe(Engine::Action<const std::shared_ptr<Engine::Physics::Collider>&>::Bind<&TriggerDashBehaviour::OnEntered>(this));
}

void TriggerDashBehaviour::OnEntered(const std::shared_ptr<Engine::Physics::Collider>& collider) {
    if (!collider) return;
    auto entity = PhysicsUseCases::GetEntity(*collider);
    if (!entity) return;
    // The Thug's own body parts lie inside its dash trigger.
    const auto self = Corvel::Entities::SceneEntity::Cast(_entity);
    // The entity found from a collider may be a different object that resolves to the same
    // SceneEntity, so the pointer comparison alone is not enough. The test of self matters too:
    // without it two failed casts would both be null, compare equal and wrongly skip the hit.
    if (entity.get() == _entity || (self && Corvel::Entities::SceneEntity::Cast(entity) == self)) return;
    // Whatever entity enters is hit, not just the Thug's current target. The dash has no damage
    // value of its own and shares MeleeDamage and Force with the melee attack.
    TakeDamageUseCases::TryTakeDamage(
        entity, std::make_shared<DamageData>(ValueOf(MeleeAPI::GetMeleeDamage(*_entity)), DamageSource::None, DamageType::Default));
    PushUseCases::PushEntityFromSource(*entity, *_entity, ValueOf(Corvel::Objects::PhysicsAPI::GetForce(*_entity)));
}

void ThugMeleeAttackBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // The damage waits for the clip's "meleeAttack" event, so the blow lands at the moment chosen
    // in the animation and not when the attack is requested.
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity))
        dispatcher->SubscribeOnEvent("meleeAttack", Engine::Action<>::Bind<&ThugMeleeAttackBehaviour::OnMeleeAttack>(this));
}

void ThugMeleeAttackBehaviour::OnMeleeAttack() {
    // The target is looked up again at the moment of impact, as it may have changed or gone since
    // the swing began.
    const auto target = TargetOf(*_entity);
    auto point = _attackPoint.lock();
    auto targetTransform = target ? CoreAPI::GetTransform(*target) : nullptr;
    auto ownTransform = CoreAPI::GetTransform(*_entity);
    if (!point || !targetTransform || !ownTransform) return;
    // Range is measured from the attack point, not from the Thug's position, and exactly the limit
    // is a miss: with a distance of 2, a target 1.9 away is hit and one 2.0 away is not. Walking
    // out of reach during the swing therefore avoids the damage.
    if (Vector3::Distance(point->Position(), targetTransform->Position()) >= ValueOf(MeleeAPI::GetMeleeAttackDistance(*_entity)))
        return;
    HitTarget(target, ValueOf(MeleeAPI::GetMeleeDamage(*_entity)));
    const Vector3 offset = targetTransform->Position() - ownTransform->Position();
    // The push runs from the Thug's own position to the target. When the two nearly coincide there
    // is no usable direction, so a zero vector is used instead of normalizing a length close to
    // zero, and the push has no strength.
    const Vector3 direction = offset.Magnitude() < MIN_PUSH_DISTANCE ? Vector3::Zero() : offset.Normalized();
    PushUseCases::PushEntity(*target, direction * ValueOf(Corvel::Objects::PhysicsAPI::GetForce(*_entity)));
}

void ThugRangeAttackBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // The attack has two halves: the request, raised through AgentRangeAttackNode, starts the
    // timer and animation, and the later animator event deals the damage.
    if (auto request = RangeAPI::GetRangeAttackAction(entity))
        request->Subscribe(Engine::Action<>::Bind<&ThugRangeAttackBehaviour::OnRangeAttackRequested>(this));
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity))
        dispatcher->SubscribeOnEvent("rangeAttack", Engine::Action<>::Bind<&ThugRangeAttackBehaviour::OnRangeAttack>(this));
}

void ThugRangeAttackBehaviour::OnRangeAttackRequested() {
    // The timer restarts at the request and not at the hit, so the wait between attacks also
    // covers the wind-up and runs even if the attack misses.
    if (auto timer = Corvel::Objects::WeaponAPI::GetRangeAttackTimer(*_entity)) timer->ResetAndStart();
    if (auto animator = Corvel::Objects::VisualAPI::GetAnimator(*_entity)) animator->SetTrigger(RANGE_ATTACK);
}

void ThugRangeAttackBehaviour::OnRangeAttack() {
    const auto target = TargetOf(*_entity);
    // Unlike the melee hit, this reads the shared AttackPoint value that the installer added. The
    // distance rule is the same, with the exact limit counting as a miss, but no push follows.
    auto point = MeleeAPI::GetAttackPoint(*_entity);
    auto targetTransform = target ? CoreAPI::GetTransform(*target) : nullptr;
    if (!point || !targetTransform) return;
    if (Vector3::Distance(point->Position(), targetTransform->Position()) >= ValueOf(RangeAPI::GetRangeAttackDistance(*_entity)))
        return;
    HitTarget(target, ValueOf(RangeAPI::GetRangeDamage(*_entity)));
}

void ScreamAudioBehaviour::Init(IEntity& entity) {
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity))
        dispatcher->SubscribeOnEvent("scream", Engine::Action<>::Bind<&ScreamAudioBehaviour::OnScream>(this));
}

void ScreamAudioBehaviour::OnScream() {
    // A missing list or audio manager means a silent scream; the animation and the aggressive
    // state do not depend on the sound.
    if (!_screamList) return;
    if (auto audio = Game::Core::AudioManager::Instance()) audio->PlaySound(_screamList->GetRandom(), 1.0f);
}

void AnimationTimerInitializer::Init(IEntity& entity) {
    // The timer must already be on the entity under this key, so whatever adds it has to come
    // first; otherwise the clip's length is not applied and nothing reports it.
    auto timer = entity.GetValue<Corvel::Elements::Timer>(_key);
    if (!timer || !_clip) return;
    SetCompletedDuration(*timer, _clip->Length());
}

void MoveSpeedDebugBehaviour::Init(IEntity& entity) {
    if (auto speed = CoreAPI::GetMoveSpeed(entity))
        speed->Subscribe(Engine::Action<float>::Bind<&MoveSpeedDebugBehaviour::OnMoveSpeedChanged>(this));
}

void MoveSpeedDebugBehaviour::OnMoveSpeedChanged(float speed) { P::Log(fmt::format("Speed changed = {0}", speed)); }

// --- AgentDashMovingNode

void AgentDashMovingNode::OnEnable(IEntity&) { _timer = 0.0f; }

State AgentDashMovingNode::OnUpdate(IEntity& source, float deltaTime) {
    const auto target = TargetOf(source);
    auto transform = CoreAPI::GetTransform(source);
    auto agent = AIAPI::GetNavMeshAgent(source);
    auto dashSpeed = DashAPI::GetDashSpeed(source);
    auto dashDuration = DashAPI::GetDashDuration(source);
    auto canMove = CoreAPI::GetCanMove(source);
    auto dashing = DashAPI::GetIsDashing(source);
    auto maxSpeed = CoreAPI::GetMaxSpeed(source);
    auto moveSpeed = CoreAPI::GetMoveSpeed(source);
    auto lateral = CoreAPI::GetLateralVelocity(source);
    auto visual = CoreAPI::GetVisualTransform(source);
    // Everything is checked before the first change, so a Thug lacking any of these values fails
    // without having been turned or stopped.
    if (!target || !transform || !agent || !dashSpeed || !dashDuration || !canMove || !dashing || !maxSpeed || !moveSpeed ||
        !lateral || !visual)
        return State::FAILURE;
    auto targetTransform = CoreAPI::GetTransform(*target);
    // CanMove is read on every tick, so losing it in the middle of a dash ends the dash with a
    // failure.
    if (!targetTransform || !canMove->Value()) return State::FAILURE;

    // A chosen direction has length 1, so this holds only until one is set. The target moving to
    // the other side later does not turn the dash around.
    if (_direction.SqrMagnitude() < ZERO_SQR_LENGTH) {
        _direction = DashDirection(transform->Position(), targetTransform->Position());
        Vector3 scale = visual->LocalScale();
        // The visual is mirrored through the sign of its x scale; the old x value is replaced by 1
        // or -1, while y and z are kept.
        scale.x = _direction.x > 0.0f ? 1.0f : -1.0f;
        visual->SetLocalScale(scale);
        P::Log(fmt::format("Rotate from dash moving = ({0}, {1}, {2})", scale.x, scale.y, scale.z));
        agent->SetAutoBraking(false);
        // The agent's own path following is halted because the dash moves it by hand through Move;
        // OnDisable lifts this again.
        agent->SetIsStopped(true);
    }
    // The timer is advanced only after the move, so the first tick runs at full DashSpeed. With
    // DashSpeed 10 and DashDuration 0.5, the speed is 10 at 0 s, 5 at 0.25 s and 2 at 0.4 s.
    const float speed = dashSpeed->Value() * (1.0f - _timer / dashDuration->Value());
    // The agent's limit stops falling at MaxSpeed, while MoveSpeed and the step use the falling
    // speed. In the example above with MaxSpeed 3, at 0.4 s the agent is set to 3 but the step is
    // still computed from 2.
    agent->SetSpeed(std::max(speed, maxSpeed->Value()));
    moveSpeed->SetValue(speed);
    const Vector3 step = _direction * speed * deltaTime;
    const Vector3 from = transform->Position();
    // The radius is added so that the body's edge, not its centre, is tested. With radius 0.5,
    // speed 10 and a 0.02 s tick the ray reaches 0.5 + 0.2 = 0.7 ahead. The check comes before
    // Move, so a blocked step is not taken at all.
    if (IsBlocked(from, from + _direction * agent->Radius() + step)) {
        // The flag outlives this node, since OnDisable clears only IsDashing. That lets
        // IsCrushingCondition see the collision afterwards; DashCrushNode clears it when it is
        // disabled.
        SetIfAny(DashAPI::GetIsCrushing(source), true);
        P::Log("Hit with obstacle");
        return State::FAILURE;
    }
    lateral->SetValue(step);
    agent->Move(step);
    _timer += deltaTime;
    if (_timer < dashDuration->Value()) {
        // Raised only after a step was really made, so a dash blocked on its first tick never
        // switches the colliders.
        dashing->SetValue(true);
        return State::RUNNING;
    }
    return State::SUCCESS;
}

void AgentDashMovingNode::OnDisable(IEntity& source) {
    auto agent = AIAPI::GetNavMeshAgent(source);
    // Undoes the higher speed limit set during the dash, even when the agent is disabled and the
    // rest of the restoring is skipped.
    if (auto maxSpeed = CoreAPI::GetMaxSpeed(source); agent && maxSpeed) agent->SetSpeed(maxSpeed->Value());
    SetIfAny(DashAPI::GetIsDashing(source), false);
    // Marks the node as fresh, so the next dash picks its direction again from where the target is
    // then.
    _direction = Vector3::Zero();
    if (!agent || !agent->Enabled()) return;
    // The destination becomes the Thug's own position before the agent is released; otherwise it
    // could set off along the path it had before the dash.
    if (auto transform = CoreAPI::GetTransform(source)) agent->SetDestination(transform->Position());
    agent->SetAutoBraking(true);
    agent->SetIsStopped(false);
}

// --- DashCrushNode

void DashCrushNode::OnEnable(IEntity&) { _timer = 0.0f; }

State DashCrushNode::OnUpdate(IEntity& source, float deltaTime) {
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(source);
    auto crushing = DashAPI::GetIsCrushing(source);
    // Tested before the timer moves, so without an animator or the flag the node fails with
    // nothing started.
    if (!animator || !crushing) return State::FAILURE;
    // An exact comparison is enough, because the timer is set to exactly zero and then only grows.
    // The flag is usually up already after a failed dash; setting it again keeps the node correct
    // when it is entered another way.
    if (_timer == 0.0f) {
        crushing->SetValue(true);
        animator->SetTrigger(CRUSH);
    }
    _timer += deltaTime;
    // The tick that reaches the duration succeeds. With 0.5 and ticks of 0.2 the timer goes 0.2,
    // 0.4, 0.6, giving RUNNING twice and then SUCCESS.
    return _timer < _duration ? State::RUNNING : State::SUCCESS;
}

void DashCrushNode::OnDisable(IEntity& source) { SetIfAny(DashAPI::GetIsCrushing(source), false); }

// --- AgentRangeAttackNode

State AgentRangeAttackNode::OnUpdate(IEntity& source, float) {
    // The action passed here is the one ThugRangeAttackBehaviour subscribes to, so the node itself
    // neither touches the animator nor deals damage.
    return HaltAndRequest(source, RangeAPI::GetCanRangeAttack(source), RangeAPI::GetRangeAttackAction(source), "Range attack");
}

// --- MoveAgentToZTargetPositionNode

void MoveAgentToZTargetPositionNode::OnEnable(IEntity&) { P::Log("Move agent to z target position"); }

State MoveAgentToZTargetPositionNode::OnUpdate(IEntity& source, float) {
    auto agent = AIAPI::GetNavMeshAgent(source);
    const auto target = TargetOf(source);
    auto canMove = CoreAPI::GetCanMove(source);
    if (!agent || !target || !canMove) return State::FAILURE;
    auto targetTransform = CoreAPI::GetTransform(*target);
    // A disabled agent counts as a failure and is not given a destination.
    if (!targetTransform || !canMove->Value() || !agent->Enabled()) return State::FAILURE;
    // The agent may have been stopped earlier, for example for an attack, and would then keep
    // standing despite a new destination.
    agent->SetIsStopped(false);
    const Vector3 lane = targetTransform->Position();
    // Keeping the agent's x makes it change lanes without closing in: from (2, 0, 1) with the
    // target at (7, 0, 4) it is sent to (2, 0, 4).
    agent->SetDestination({agent->Transform()->Position().x, lane.y, lane.z});
    // Success means the order was given, not that the lane was reached; arrival has to be checked
    // elsewhere.
    return State::SUCCESS;
}

// --- ScreamNode

void ScreamNode::OnEnable(IEntity&) { _timer = 0.0f; }

State ScreamNode::OnUpdate(IEntity& source, float deltaTime) {
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(source);
    auto duration = AggressiveAPI::GetAggressiveDuration(source);
    if (!animator || !duration) return State::FAILURE;
    // First tick only: the flag goes up together with the trigger, so conditions see the Thug as
    // aggressive from the start of the animation.
    if (_timer == 0.0f) {
        P::Log("Scream!");
        animator->SetTrigger(START_AGGRESSIVE);
        SetIfAny(AggressiveAPI::GetIsAggressive(source), true);
    }
    _timer += deltaTime;
    // The duration is asked for anew on every tick, so a changed answer takes effect during a
    // running scream.
    return _timer < duration->Invoke() ? State::RUNNING : State::SUCCESS;
}

void ScreamNode::OnDisable(IEntity& source) { SetIfAny(AggressiveAPI::GetIsAggressive(source), false); }

// Moves the timer to the end, so an update that comes without a new OnEnable neither screams again
// nor waits, but succeeds at once.
void ScreamNode::OnAbort(IEntity& source) {
    if (auto duration = AggressiveAPI::GetAggressiveDuration(source)) _timer = duration->Invoke();
}

// --- Predicates

bool CanMeleeAttack_Predicate::Invoke(EntityPtr entity) const {
    // A null entity or a missing value answers false, the same as a Thug that may not attack.
    auto can = entity ? MeleeAPI::GetCanMeleeAttack(*entity) : nullptr;
    return can && can->Value();
}

bool CanReachFirstStepToTarget_Predicate::Invoke(EntityPtr entity) const {
    if (!entity) return false;
    auto agent = AIAPI::GetNavMeshAgent(*entity);
    auto dashSpeed = DashAPI::GetDashSpeed(*entity);
    Vector3 own, target;
    if (!agent || !dashSpeed || !TryGetPositions(*entity, own, target)) return false;
    const Vector3 from = agent->Transform()->Position();
    // The ray covers one frame at full DashSpeed, because a dash begins undamped: speed 10 and a
    // 0.02 s frame give 0.2. The frame time is taken from Engine::Time since a predicate receives
    // no deltaTime. Side and start come from different transforms: the entity's decides right or
    // left, the agent's is where the ray begins.
    if (!IsBlocked(from, from + DashDirection(own, target) * dashSpeed->Value() * Engine::Time::DeltaTime())) return true;
    P::Log("Blocked first step");
    return false;
}

bool DistanceLessDashDistanceZ_Predicate::Invoke(EntityPtr entity) const {
    auto distance = entity ? DashAPI::GetDashDistanceZ(*entity) : nullptr;
    Vector3 own, target;
    if (!distance || !TryGetPositions(*entity, own, target)) return false;
    // Only depth counts, in either direction and with the limit included. With own z 1, target z
    // 3.5 and a limit of 3 the gap is 2.5 and the answer is true, however far apart the two are in
    // x.
    return std::fabs(target.z - own.z) <= distance->Value();
}

bool DistanceLessMeleeAttackDistance_Predicate::Invoke(EntityPtr entity) const {
    // The conditional keeps a null entity from being dereferenced; the null distance it yields
    // then makes the comparison answer false.
    return CompareTargetDistance(entity, entity ? MeleeAPI::GetMeleeAttackDistance(*entity) : nullptr,
                                 [](float sqr, float limit) { return sqr <= limit; });
}

bool DistanceLessRangeAttackDistance_Predicate::Invoke(EntityPtr entity) const {
    // Measured between the entities' positions with the limit included, whereas the hit itself is
    // tested from the attack point with the limit excluded, so a true answer does not promise a
    // hit.
    return CompareTargetDistance(entity, entity ? RangeAPI::GetRangeAttackDistance(*entity) : nullptr,
                                 [](float sqr, float limit) { return sqr <= limit; });
}

bool DistanceMoreMaxFollowDistance_Predicate::Invoke(EntityPtr entity) const {
    return CompareTargetDistance(entity, entity ? AIAPI::GetMaxFollowDistance(*entity) : nullptr,
                                 [](float sqr, float limit) { return sqr > limit; });
}

bool DistanceMoreMeleeAttackDistance_Predicate::Invoke(EntityPtr entity) const {
    // The strict counterpart of the "less" predicate, so with a target present exactly one of the
    // two holds. Without a target both are false, so one cannot be replaced by negating the other.
    return CompareTargetDistance(entity, entity ? MeleeAPI::GetMeleeAttackDistance(*entity) : nullptr,
                                 [](float sqr, float limit) { return sqr > limit; });
}

bool IsPointInCameraView_Predicate::Invoke(EntityPtr) const {
    auto camera = Engine::Rendering::Camera::Main();
    auto point = _point.lock();
    // A missing main camera or an expired point counts as out of view. The entity plays no part,
    // so null is fine here.
    const bool inView = camera && point && CameraUseCases::IsPointInCameraView(*camera, point->Position());
    P::Log(fmt::format("Camera in point = {0}", inView));
    return inView;
}

bool IsTargetNotReachable_Predicate::Invoke(EntityPtr entity) const {
    auto agent = entity ? AIAPI::GetNavMeshAgent(*entity) : nullptr;
    Vector3 own, target;
    // Missing data answers false, which here does not mean that the target can be reached, only
    // that nothing was found out.
    if (!agent || !TryGetPositions(*entity, own, target)) return false;
    return !Game::Core::NavMeshUseCases::IsPointReachable(agent->Transform()->Position(), target, Engine::Nav::NavMesh::ALL_AREAS);
}

bool IsTargetZReachable_Predicate::Invoke(EntityPtr entity) const {
    auto agent = entity ? AIAPI::GetNavMeshAgent(*entity) : nullptr;
    Vector3 own, target;
    if (!agent || !TryGetPositions(*entity, own, target)) return false;
    const Vector3 from = agent->Transform()->Position();
    const bool reachable =
        Game::Core::NavMeshUseCases::IsPointReachable(from, {from.x, target.y, target.z}, Engine::Nav::NavMesh::ALL_AREAS);
    // The inversion applies only to a real path result; the early return above is not inverted, so
    // a Thug without a target gets false in both modes.
    return _isInverted ? !reachable : reachable;
}

// --- Conditions

IsAggressiveCondition::Callback IsAggressiveCondition::Create(IEntity& entity) const {
    // The callback keeps a bare pointer, so the entity must outlive it, while the inversion is
    // copied and no longer depends on the asset. The flag is looked up on each call, so it may be
    // added after Create.
    return Callback([e = &entity, inverted = _isInverted] {
        auto flag = AggressiveAPI::GetIsAggressive(*e);
        // A missing flag counts as false, and the != works as an exclusive or: flag true with
        // inversion gives false, and a missing flag with inversion gives true.
        return (flag && flag->Value()) != inverted;
    });
}

IsCrushingCondition::Callback IsCrushingCondition::Create(IEntity& entity) const {
    // Follows the same pattern; the flag is up from the blocked dash step until DashCrushNode is
    // disabled.
    return Callback([e = &entity, inverted = _isInverted] {
        auto flag = DashAPI::GetIsCrushing(*e);
        return (flag && flag->Value()) != inverted;
    });
}

IsDashingCondition::Callback IsDashingCondition::Create(IEntity& entity) const {
    // True from the first step made in a dash until AgentDashMovingNode is disabled, which covers
    // success as well as an abort.
    return Callback([e = &entity, inverted = _isInverted] {
        auto flag = DashAPI::GetIsDashing(*e);
        return (flag && flag->Value()) != inverted;
    });
}

// --- Assets

using NodePtr = Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr;
// Each call makes a new node, because nodes hold state of their own, such as the timer and
// direction of a dash, that must not be shared between Thugs.
NodePtr AgentDashMovingNode_Asset::Create(const std::string& name) const { return std::make_shared<AgentDashMovingNode>(name); }
NodePtr DashCrushNode_Asset::Create(const std::string& name) const { return std::make_shared<DashCrushNode>(name, _duration); }
NodePtr AgentRangeAttackNode_Asset::Create(const std::string& name) const { return std::make_shared<AgentRangeAttackNode>(name); }
NodePtr MoveAgentToZTargetPositionNode_Asset::Create(const std::string& name) const {
    return std::make_shared<MoveAgentToZTargetPositionNode>(name);
}
NodePtr ScreamNodeAsset::Create(const std::string& name) const { return std::make_shared<ScreamNode>(name); }

// The objects below do their work in their constructors during static initialization. Each ties a
// type to a name given as plain text, which the compiler does not check against the type, so
// renaming a class means changing both. A new behaviour, node asset, predicate or condition needs
// a line of its own here.
template <class T>
using Registration = Engine::TypeRegistration<T>;
static const Registration<ThugLevelConfig> s_levelConfig{"Game::Gameplay::ThugLevelConfig"};
static const Registration<ThugConfig> s_config{"Game::Gameplay::ThugConfig"};
static const Registration<ThugLevelBehaviour> s_level{"Game::Gameplay::ThugLevelBehaviour"};
static const Registration<ThugInstaller> s_installer{"Game::Gameplay::ThugInstaller"};
static const Registration<ThugDashBehaviour> s_dash{"Game::Gameplay::ThugDashBehaviour"};
static const Registration<TriggerDashBehaviour> s_triggerDash{"Game::Gameplay::TriggerDashBehaviour"};
static const Registration<ThugMeleeAttackBehaviour> s_melee{"Game::Gameplay::ThugMeleeAttackBehaviour"};
static const Registration<ThugRangeAttackBehaviour> s_range{"Game::Gameplay::ThugRangeAttackBehaviour"};
static const Registration<ScreamAudioBehaviour> s_screamAudio{"Game::Gameplay::ScreamAudioBehaviour"};
static const Registration<AnimationTimerInitializer> s_clipTimer{"Game::Gameplay::AnimationTimerInitializer"};
static const Registration<MoveSpeedDebugBehaviour> s_speedLog{"Game::Gameplay::MoveSpeedDebugBehaviour"};
static const Registration<AgentDashMovingNode_Asset> s_dashNode{"Game::Gameplay::AgentDashMovingNode_Asset"};
static const Registration<DashCrushNode_Asset> s_crushNode{"Game::Gameplay::DashCrushNode_Asset"};
static const Registration<AgentRangeAttackNode_Asset> s_rangeNode{"Game::Gameplay::AgentRangeAttackNode_Asset"};
static const Registration<MoveAgentToZTargetPositionNode_Asset> s_laneNode{"Game::Gameplay::MoveAgentToZTargetPositionNode_Asset"};
static const Registration<ScreamNodeAsset> s_screamNode{"Game::Gameplay::ScreamNodeAsset"};
static const Registration<CanMeleeAttack_Predicate> s_p1{"Game::Gameplay::CanMeleeAttack_Predicate"};
static const Registration<CanReachFirstStepToTarget_Predicate> s_p2{"Game::Gameplay::CanReachFirstStepToTarget_Predicate"};
static const Registration<DistanceLessDashDistanceZ_Predicate> s_p3{"Game::Gameplay::DistanceLessDashDistanceZ_Predicate"};
static const Registration<DistanceLessMeleeAttackDistance_Predicate> s_p4{"Game::Gameplay::DistanceLessMeleeAttackDistance_Predicate"};
static const Registration<DistanceLessRangeAttackDistance_Predicate> s_p5{"Game::Gameplay::DistanceLessRangeAttackDistance_Predicate"};
static const Registration<DistanceMoreMaxFollowDistance_Predicate> s_p6{"Game::Gameplay::DistanceMoreMaxFollowDistance_Predicate"};
static const Registration<DistanceMoreMeleeAttackDistance_Predicate> s_p7{"Game::Gameplay::DistanceMoreMeleeAttackDistance_Predicate"};
static const Registration<IsPointInCameraView_Predicate> s_p8{"Game::Gameplay::IsPointInCameraView_Predicate"};
static const Registration<IsTargetNotReachable_Predicate> s_p9{"Game::Gameplay::IsTargetNotReachable_Predicate"};
static const Registration<IsTargetZReachable_Predicate> s_p10{"Game::Gameplay::IsTargetZReachable_Predicate"};
static const Registration<IsAggressiveCondition> s_c1{"Game::Gameplay::IsAggressiveCondition"};
static const Registration<IsCrushingCondition> s_c2{"Game::Gameplay::IsCrushingCondition"};
static const Registration<IsDashingCondition> s_c3{"Game::Gameplay::IsDashingCondition"};

} // namespace Game::Gameplay
