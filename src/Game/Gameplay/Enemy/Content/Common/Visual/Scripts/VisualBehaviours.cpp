/*
 * Carries an enemy's gameplay state to its animator and visual transform, with the entity's
 * reactive variables as the link between behaviours that do not know each other. Agent velocity
 * goes into MoveSpeed and LateralVelocity on update; MoveSpeed reaches the animator by
 * subscription, while LateralVelocity is read by the facing code. Link-mover events set IsJumping,
 * which another subscription mirrors to the animator. An Init that subscribes does its look-ups
 * first, and handlers bound to a behaviour's own methods are removed in Dispose with the same
 * binding.
 */
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RotationAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/AgentLateralVelocityBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/AgentLinkMoverInstaller.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/EnemyRotationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/ImpJumpAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/ImpVisualInstaller.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/IsGripAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/IsJumpingAgentOffLinkBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/MovementAgentBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/MovementAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/PushAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/StunningAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/TargetRotationBehaviour.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"
#include "Game/Utils/NavMesh/AgentLinkMover.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Engine::Animation::Animator;
using Game::Core::AnimatorHash;
using Game::Core::Player::MovementUseCases;
using EntityPtr = std::shared_ptr<IEntity>;
using TargetVariable = Corvel::Elements::IReactiveVariable<EntityPtr>;

namespace {

// A facing target exists when the value holds an entity whose scene object still lives.
bool HasTarget(const std::shared_ptr<TargetVariable>& target) {
    // Callers dereference the variable after a true result, so a null variable has to give false
    // here.
    if (!target) return false;
    const EntityPtr entity = target->Value();
    if (!entity) return false;
    // A shared pointer may still hold an entity whose scene object is destroyed, so scene entities
    // get this extra test; an entity of another kind counts as a target as soon as it is non-null.
    if (auto sceneEntity = Corvel::Entities::SceneEntity::Cast(entity.get())) return Engine::IsAlive(sceneEntity.get());
    return true;
}

// A missing expression means no turning, unlike an expression that is present and evaluates to
// true.
bool CanRotate(const std::shared_ptr<Corvel::Elements::AndExpression<>>& canRotate) {
    return canRotate && canRotate->Invoke();
}

// Mirrors a bool flag into an animator bool while both live; the closure holds neither.
void BindFlag(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag,
              const std::shared_ptr<Animator>& animator, int parameter) {
    if (!flag) return;
    // The closure captures this weak pointer and the parameter id but no behaviour, so it stays
    // valid after the behaviour that called BindFlag is gone. That is why the jump and grip
    // behaviours have no Dispose.
    std::weak_ptr<Animator> weakAnimator = animator;
    flag->Subscribe(Engine::Action<bool>([weakAnimator, parameter](bool value) {
        auto live = weakAnimator.lock();
        // An expired pointer locks to null, so this test relies on IsAlive rejecting null as well
        // as destroyed animators.
        if (Engine::IsAlive(live.get())) live->SetBool(parameter, value);
    }));
}

} // namespace

// --- AgentLateralVelocityBehaviour

void AgentLateralVelocityBehaviour::Init(IEntity& entity) {
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
    _agent = AIAPI::GetNavMeshAgent(entity);
    _moveSpeed = CoreAPI::GetMoveSpeed(entity);
}

void AgentLateralVelocityBehaviour::OnUpdate(IEntity&, float) {
    if (!_agent) return;
    const Engine::Vector3 velocity = _agent->Velocity();
    if (_lateralVelocity) _lateralVelocity->SetValue(velocity);
    // The length covers all three axes: a velocity of (3, 0, 4) gives a speed of 5.
    // MovementAgentBehaviour writes the same variable with the same formula.
    if (_moveSpeed) _moveSpeed->SetValue(velocity.Magnitude());
}

// --- MovementAgentBehaviour

void MovementAgentBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _agent = AIAPI::GetNavMeshAgent(entity);
    _moveSpeed = CoreAPI::GetMoveSpeed(entity);
    _target = AIAPI::GetTargetEntity(entity);
    // Subscribed last, because OnTargetChanged uses both _entity and _agent, which must be set by
    // the time a change arrives.
    if (_target) _target->Subscribe(Engine::Action<EntityPtr>::Bind<&MovementAgentBehaviour::OnTargetChanged>(this));
}

void MovementAgentBehaviour::OnUpdate(IEntity&, float) {
    if (_agent && _moveSpeed) _moveSpeed->SetValue(_agent->Velocity().Magnitude());
}

void MovementAgentBehaviour::Dispose(IEntity&) {
    // The variable is shared and can outlive this behaviour, so the raw this inside the binding
    // has to be removed. Method and object must be the same as in Init for the handler to be
    // found.
    if (_target) _target->Unsubscribe(Engine::Action<EntityPtr>::Bind<&MovementAgentBehaviour::OnTargetChanged>(this));
}

void MovementAgentBehaviour::OnTargetChanged(EntityPtr target) {
    // Only the loss of a target is handled here; a new target leaves the agent's destination
    // alone.
    if (target || !_agent || !Engine::IsAlive(_agent.get())) return;
    auto transform = CoreAPI::GetTransform(*_entity);
    if (transform) _agent->SetDestination(transform->Position());
}

// --- MovementAnimationBehaviour

void MovementAnimationBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _animator = Corvel::Objects::VisualAPI::GetAnimator(entity);
    _moveSpeed = CoreAPI::GetMoveSpeed(entity);
    if (_moveSpeed)
        _moveSpeed->Subscribe(Engine::Action<float>::Bind<&MovementAnimationBehaviour::OnMoveSpeedChanged>(this));
}

void MovementAnimationBehaviour::Dispose(IEntity&) {
    if (_moveSpeed)
        _moveSpeed->Unsubscribe(Engine::Action<float>::Bind<&MovementAnimationBehaviour::OnMoveSpeedChanged>(this));
}

void MovementAnimationBehaviour::OnMoveSpeedChanged(float speed) {
    auto animator = _animator.lock();
    if (!Engine::IsAlive(animator.get())) return;
    // The comparison is strict and has no dead zone: a speed of 0 clears the flag, while 0.01
    // already sets it.
    animator->SetBool(AnimatorHash::s_IsMoving, speed > 0.0f);
    animator->SetFloat(AnimatorHash::s_MoveSpeed, speed);
}

// --- EnemyRotationBehaviour

void EnemyRotationBehaviour::Init(IEntity& entity) {
    _canRotate = Corvel::Objects::RotationAPI::GetCanRotate(entity);
    _target = AIAPI::GetTargetEntity(entity);
    _visual = CoreAPI::GetVisualTransform(entity);
}

void EnemyRotationBehaviour::OnUpdate(IEntity& entity, float) {
    if (!CanRotate(_canRotate) || !HasTarget(_target) || !_visual) return;
    // HasTarget has already shown the variable to be non-null, which makes the dereference valid;
    // the whole local scale is replaced, not just its sign.
    _visual->SetLocalScale(MovementUseCases::GetDirectionScale(entity, *_target));
}

// --- TargetRotationBehaviour

void TargetRotationBehaviour::Init(IEntity& entity) {
    _canRotate = Corvel::Objects::RotationAPI::GetCanRotate(entity);
    _visual = CoreAPI::GetVisualTransform(entity);
    _target = AIAPI::GetTargetEntity(entity);
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
}

void TargetRotationBehaviour::OnUpdate(IEntity& entity, float) {
    // A target is required even for the branch that faces along the velocity, so an enemy that
    // moves without one keeps its last facing.
    if (!CanRotate(_canRotate) || !HasTarget(_target) || !_lateralVelocity || !_visual) return;
    const Engine::Vector3 velocity = _lateralVelocity->Value();
    // The squared length is enough to tell moving from standing: (-2, 0, 0) gives 4 and faces
    // along the velocity, while (0, 0, 0) has no direction and falls back to the target.
    _visual->SetLocalScale(velocity.SqrMagnitude() > 0.0f ? MovementUseCases::GetDirectionScale(velocity)
                                                          : MovementUseCases::GetDirectionScale(entity, *_target));
}

// --- Flags to the animator

void ImpJumpAnimationBehaviour::Init(IEntity& entity) {
    BindFlag(Corvel::Objects::JumpAPI::GetIsJumping(entity), Corvel::Objects::VisualAPI::GetAnimator(entity),
             AnimatorHash::s_IsJumping);
}

// Each entity gets its own behaviour instance.
void ImpVisualInstaller::Install(IEntity& entity) { entity.AddBehaviour(std::make_shared<ImpJumpAnimationBehaviour>()); }

void IsGripAnimationBehaviour::Init(IEntity& entity) {
    BindFlag(Corvel::Objects::GripAPI::GetIsGrip(entity), Corvel::Objects::VisualAPI::GetAnimator(entity),
             AnimatorHash::s_IsGrip);
}

void PushAnimationBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto push = Corvel::Objects::MeleeAPI::GetPushEvent(entity))
        push->Subscribe(Engine::Action<>::Bind<&PushAnimationBehaviour::OnPushed>(this));
}

void PushAnimationBehaviour::Dispose(IEntity& entity) {
    // The event is looked up again because Init keeps no pointer to it.
    if (auto push = Corvel::Objects::MeleeAPI::GetPushEvent(entity))
        push->Unsubscribe(Engine::Action<>::Bind<&PushAnimationBehaviour::OnPushed>(this));
}

void PushAnimationBehaviour::OnPushed() {
    // Fetched at each push instead of being cached in Init, so the trigger goes to the animator
    // the entity has at that moment.
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(*_entity);
    if (Engine::IsAlive(animator.get())) animator->SetTrigger(AnimatorHash::s_PushedBack);
}

// --- StunningAnimationBehaviour

void StunningAnimationBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _animator = Corvel::Objects::VisualAPI::GetAnimator(entity);
    _isStunning = CoreAPI::GetIsStunning(entity);
    if (_isStunning)
        _isStunning->Subscribe(Engine::Action<bool>::Bind<&StunningAnimationBehaviour::OnStunningChanged>(this));
}

void StunningAnimationBehaviour::Dispose(IEntity&) {
    if (_isStunning)
        _isStunning->Unsubscribe(Engine::Action<bool>::Bind<&StunningAnimationBehaviour::OnStunningChanged>(this));
}

void StunningAnimationBehaviour::OnStunningChanged(bool isStunning) {
    auto animator = _animator.lock();
    if (!Engine::IsAlive(animator.get())) return;
    animator->SetBool(AnimatorHash::s_IsStunning, isStunning);
    // Runs on both edges, so the end of a stun draws a new index too; only the replay below is
    // limited to the start.
    animator->SetInteger(AnimatorHash::s_StunningVariantIndex, Engine::Random::Range(0, VARIANT_COUNT));
    if (!isStunning) return;
    // The replay runs even if the stun is over by then; it only needs the animator to live.
    std::weak_ptr<Animator> weakAnimator = animator;
    // Nothing cancels a pending replay: two stuns that start 0.3 s apart cause two replays, also
    // 0.3 s apart.
    ZARN::StaticMethods::RoutineHelper::WaitForSecond(Engine::Action<>([weakAnimator] {
                                                          auto live = weakAnimator.lock();
                                                          if (!Engine::IsAlive(live.get())) return;
                                                          // Read when the delay ends, not when the stun
                                                          // starts, so whatever layer 0 is in by then is
                                                          // restarted. After a stun of only 0.2 s, that is the
                                                          // state the animator has reached 0.3 s later.
                                                          const auto state = live->GetCurrentAnimatorStateInfo(0);
                                                          live->Play(state.fullPathHash, 0, Engine::Random::Range(0.0f, 1.0f));
                                                      }),
                                                      REPLAY_DELAY);
}

// --- Off-mesh links

void IsJumpingAgentOffLinkBehaviour::Init(IEntity& entity) {
    _agentLinkMover = AIAPI::GetAgentLinkMover(entity);
    if (!_agentLinkMover) return;
    // Held weakly so that the mover's events do not keep the entity's variable alive; once it is
    // gone, the handlers only log.
    std::weak_ptr<Corvel::Elements::IReactiveVariable<bool>> isJumping = Corvel::Objects::JumpAPI::GetIsJumping(entity);
    _agentLinkMover->OnJumpStarted.Subscribe(Engine::Action<>([isJumping] {
        P::Log("Jump started");
        if (auto flag = isJumping.lock()) flag->SetValue(true);
    }));
    _agentLinkMover->OnJumpFinished.Subscribe(Engine::Action<>([isJumping] {
        P::Log("Jump finished");
        if (auto flag = isJumping.lock()) flag->SetValue(false);
    }));
}

void AgentLinkMoverInstaller::Install(IEntity& entity) {
    // Has to happen before IsJumpingAgentOffLinkBehaviour::Init, which looks the mover up once and
    // subscribes to nothing if there is none.
    if (_agentLinkMover) AIAPI::AddAgentLinkMover(entity, _agentLinkMover);
}

// These static objects pair each type with a hand-written name, so renaming a class does not
// change its registered name. StunningAnimationBehaviour has no entry because it is created in
// code.
static const Engine::TypeRegistration<AgentLateralVelocityBehaviour> s_lateralVelocity{
    "Game::Gameplay::AgentLateralVelocityBehaviour"};
static const Engine::TypeRegistration<MovementAgentBehaviour> s_movementAgent{"Game::Gameplay::MovementAgentBehaviour"};
static const Engine::TypeRegistration<MovementAnimationBehaviour> s_movementAnimation{
    "Game::Gameplay::MovementAnimationBehaviour"};
static const Engine::TypeRegistration<EnemyRotationBehaviour> s_enemyRotation{"Game::Gameplay::EnemyRotationBehaviour"};
static const Engine::TypeRegistration<TargetRotationBehaviour> s_targetRotation{"Game::Gameplay::TargetRotationBehaviour"};
static const Engine::TypeRegistration<ImpJumpAnimationBehaviour> s_impJump{"Game::Gameplay::ImpJumpAnimationBehaviour"};
static const Engine::TypeRegistration<ImpVisualInstaller> s_impVisual{"Game::Gameplay::ImpVisualInstaller"};
static const Engine::TypeRegistration<IsGripAnimationBehaviour> s_isGrip{"Game::Gameplay::IsGripAnimationBehaviour"};
static const Engine::TypeRegistration<IsJumpingAgentOffLinkBehaviour> s_offLink{
    "Game::Gameplay::IsJumpingAgentOffLinkBehaviour"};
static const Engine::TypeRegistration<AgentLinkMoverInstaller> s_linkMoverInstaller{
    "Game::Gameplay::AgentLinkMoverInstaller"};
static const Engine::TypeRegistration<PushAnimationBehaviour> s_push{"Game::Gameplay::PushAnimationBehaviour"};

} // namespace Game::Gameplay
