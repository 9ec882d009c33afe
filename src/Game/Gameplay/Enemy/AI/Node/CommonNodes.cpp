/*
 * Carries out the common steps of an enemy's behaviour tree: finding a target, winding up, walking
 * to it, requesting an attack, alerting others, standing and patrolling. The nodes keep little
 * state of their own; they look up variables, timers and events on the entity through the API
 * classes and cooperate through them, so the target that FindTargetNode stores is the one the
 * move, attack and alert nodes read. Attack nodes only invoke a request event. The asset factories
 * and static registrations at the end make the nodes available to data.
 */
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Game/Gameplay/Enemy/AI/Node/CommonAttackTargetNode.h"
#include "Game/Gameplay/Enemy/AI/Node/CommonAttackTargetNodeAsset.h"
#include "Game/Gameplay/Enemy/AI/Node/FindTargetNode.h"
#include "Game/Gameplay/Enemy/AI/Node/FindTargetNodeAsset.h"
#include "Game/Gameplay/Enemy/AI/Node/MoveToAttackPositionNode.h"
#include "Game/Gameplay/Enemy/AI/Node/MoveToAttackPositionNodeAsset.h"
#include "Game/Gameplay/Enemy/AI/Node/NotifyOtherEnemies/NotifyOtherEnemiesNode.h"
#include "Game/Gameplay/Enemy/AI/Node/NotifyOtherEnemies/NotifyOtherEnemiesNodeAsset.h"
#include "Game/Gameplay/Enemy/AI/Node/PatrolNode.h"
#include "Game/Gameplay/Enemy/AI/Node/PatrolNodeAsset.h"
#include "Game/Gameplay/Enemy/AI/Node/PrepareAttackNode.h"
#include "Game/Gameplay/Enemy/AI/Node/PrepareAttackNodeAsset.h"
#include "Game/Gameplay/Enemy/AI/Node/ShootAttackTargetNode.h"
#include "Game/Gameplay/Enemy/AI/Node/ShootAttackTargetNode_Asset.h"
#include "Game/Gameplay/Enemy/AI/Node/StayNode.h"
#include "Game/Gameplay/Enemy/AI/Node/StayNodeAsset.h"
#include "Game/Gameplay/Enemy/AI/Node/WaypointData.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::WeaponAPI;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

constexpr int IDLE_TYPE_INDEX = Engine::Animation::Animator::StringToHash("IdleTypeIndex");
constexpr int START_AGGRESSIVE = Engine::Animation::Animator::StringToHash("StartAggressive");

// A target that is missing or whose scene object was destroyed.
bool IsGone(const std::shared_ptr<IEntity>& target) {
    if (!target) return true;
    // Only a scene entity can be destroyed while a shared pointer still holds it, so any other
    // kind of entity counts as present once it is non-null.
    if (auto sceneEntity = Corvel::Entities::SceneEntity::Cast(target.get())) return !Engine::IsAlive(sceneEntity.get());
    return false;
}

// Stops the agent by making its own position the destination. Without a transform the agent keeps
// its former destination.
void StopAt(Engine::Nav::NavMeshAgent& agent, const IEntity& entity) {
    if (auto transform = CoreAPI::GetTransform(entity)) agent.SetDestination(transform->Position());
}

const WaypointData& WaypointAt(const Engine::List<WaypointData>& waypoints, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. With 3
    // waypoints the valid indices are 0 to 2; an empty list rejects every index.
    if (index < 0 || static_cast<std::size_t>(index) >= waypoints.size())
        throw Engine::ArgumentOutOfRangeException("The patrol index is outside the waypoints");
    return waypoints[static_cast<std::size_t>(index)];
}

// Heads for the waypoint and starts waiting its duration.
void GoTo(const WaypointData& waypoint, Engine::Nav::NavMeshAgent& agent, Corvel::Elements::Timer& timer) {
    // If the point no longer exists, the destination stays as it was but the wait still restarts,
    // so the patrol moves on after this waypoint's duration instead of getting stuck on it.
    if (auto point = waypoint.Point.lock()) agent.SetDestination(point->Position());
    timer.SetDuration(waypoint.Duration);
    timer.ResetAndStart();
}

// A shared attack request: the target within the distance, then the event.
template <class DistanceValue, class Action>
State RequestAttack(IEntity& source, const DistanceValue& distance, const Action& action) {
    // Callers may pass null distance or action pointers, as both are checked here. The event is
    // invoked last, so SUCCESS means that the request was really raised and FAILURE that nothing
    // happened.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<IEntity>>> target;
    if (!AIAPI::TryGetTargetEntity(source, target) || !target || !distance) return State::FAILURE;
    if (!EnemyUseCases::IsLessDistance(source, target->Value(), distance->Value())) return State::FAILURE;
    if (!action) return State::FAILURE;
    action->Invoke();
    return State::SUCCESS;
}

} // namespace

// --- FindTargetNode

State FindTargetNode::OnUpdate(IEntity& source, float) {
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<IEntity>>> target;
    if (!AIAPI::TryGetTargetEntity(source, target) || !target) return State::FAILURE;
    std::shared_ptr<IEntity> found;
    // A failed search returns before the variable is written, so an earlier target stays in place.
    if (!EnemyUseCases::TryFindNearTarget(source, found)) return State::FAILURE;
    target->SetValue(std::move(found));
    return State::SUCCESS;
}

// --- PrepareAttackNode

void PrepareAttackNode::OnEnable(IEntity& source) {
    // The animation and push callbacks receive no entity, so FinishPreparing reaches it through
    // this pointer.
    _source = &source;
    Require(AIAPI::GetIsFirstFindTarget(source), "IsFirstFindTarget")->SetValue(false);
    auto animator = Require(Corvel::Objects::VisualAPI::GetAnimator(source), "Animator");
    animator->SetInteger(IDLE_TYPE_INDEX, 0);
    auto notified = Require(AIAPI::GetIsNotified(source), "IsNotified");
    auto preparing = Require(MeleeAPI::GetIsPreparingAttack(source), "IsPreparingAttack");
    // The alert is used up here: clearing it lets the next enable play the full wind-up unless a
    // new alert arrives. With IsPreparingAttack false, OnUpdate reports SUCCESS at once, and
    // nothing is subscribed.
    if (notified->Value()) {
        notified->SetValue(false);
        preparing->SetValue(false);
        return;
    }
    // Raised before the subscriptions below, so that a callback clearing the flag cannot be
    // overwritten by this line.
    preparing->SetValue(true);
    animator->SetTrigger(START_AGGRESSIVE);
    Require(Corvel::Objects::VisualAPI::GetAnimatorDispatcher(source), "AnimatorDispatcher")
        ->SubscribeOnEvent("targetFound", Engine::Action<>::Bind<&PrepareAttackNode::OnTargetFound>(this));
    if (auto push = MeleeAPI::GetPushAction(source))
        push->Subscribe(Engine::Action<Engine::Vector3>::Bind<&PrepareAttackNode::OnPushed>(this));
}

State PrepareAttackNode::OnUpdate(IEntity& source, float) {
    // The node does not measure time; it waits until a callback, an abort or other code clears the
    // entity's flag.
    return Require(MeleeAPI::GetIsPreparingAttack(source), "IsPreparingAttack")->Value() ? State::RUNNING
                                                                                          : State::SUCCESS;
}

void PrepareAttackNode::OnAbort(IEntity& source) {
    Require(MeleeAPI::GetIsPreparingAttack(source), "IsPreparingAttack")->SetValue(false);
}

void PrepareAttackNode::OnDisable(IEntity& source) {
    // The callbacks are bound to this node's address, so they must be removed before the node goes
    // away. The bindings repeat those of OnEnable, as the same method and object identify what to
    // remove. A missing dispatcher is tolerated here, and after the alerted path there is nothing
    // to remove.
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(source))
        dispatcher->UnsubscribeOnEvent("targetFound", Engine::Action<>::Bind<&PrepareAttackNode::OnTargetFound>(this));
    if (auto push = MeleeAPI::GetPushAction(source))
        push->Unsubscribe(Engine::Action<Engine::Vector3>::Bind<&PrepareAttackNode::OnPushed>(this));
}

// Either event may come first; a second one merely writes false again.
void PrepareAttackNode::OnTargetFound() { FinishPreparing(); }
void PrepareAttackNode::OnPushed(Engine::Vector3) { FinishPreparing(); }

void PrepareAttackNode::FinishPreparing() {
    if (!_source) return;
    if (auto preparing = MeleeAPI::GetIsPreparingAttack(*_source)) preparing->SetValue(false);
}

// --- MoveToAttackPositionNode

State MoveToAttackPositionNode::OnUpdate(IEntity& source, float) {
    std::shared_ptr<Corvel::Elements::AndExpression<>> canMove;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<IEntity>>> target;
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    if (!CoreAPI::TryGetCanMove(source, canMove) || !AIAPI::TryGetTargetEntity(source, target) ||
        !AIAPI::TryGetNavMeshAgent(source, agent) || !canMove || !target || !agent)
        return State::FAILURE;
    // Being unable to move is a FAILURE and leaves the agent's current destination untouched.
    if (!canMove->Value()) return State::FAILURE;
    // Copying the shared pointer keeps the target alive for the rest of the call, even if the
    // variable is given another value.
    const auto targetEntity = target->Value();
    if (IsGone(targetEntity)) return State::FAILURE;
    auto targetTransform = CoreAPI::GetTransform(*targetEntity);
    if (!targetTransform) return State::FAILURE;
    // Sets the target's position as of this tick. SUCCESS means the destination was set, not
    // reached, so the node has to run again to follow a moving target.
    agent->SetDestination(targetTransform->Position());
    return State::SUCCESS;
}

// --- Attack requests

State CommonAttackTargetNode::OnUpdate(IEntity& source, float) {
    return RequestAttack(source, MeleeAPI::GetMeleeAttackDistance(source), MeleeAPI::GetMeleeAttackAction(source));
}

State ShootAttackTargetNode::OnUpdate(IEntity& source, float) {
    return RequestAttack(source, WeaponAPI::GetShootDistance(source), WeaponAPI::GetShootAction(source));
}

// --- NotifyOtherEnemiesNode

State NotifyOtherEnemiesNode::OnUpdate(IEntity& source, float) {
    // A dead enemy alerts nobody, yet reports SUCCESS, so its death does not look like a failed
    // step to the parent node.
    if (Require(Corvel::Objects::LifeAPI::GetIsDead(source), "IsDead")->Value()) return State::SUCCESS;
    if (auto target = AIAPI::GetTargetEntity(source); target && target->Value())
        EnemyUseCases::NotifyOtherEnemies(source, target->Value());
    return State::SUCCESS;
}

// --- StayNode

State StayNode::OnUpdate(IEntity& source, float) {
    // The animator is only checked for presence; no parameter or state of it is changed.
    return Corvel::Objects::VisualAPI::GetAnimator(source) ? State::SUCCESS : State::FAILURE;
}

// --- PatrolNode

void PatrolNode::OnEnable(IEntity& source) {
    std::shared_ptr<Engine::List<WaypointData>> waypoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> index;
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Elements::Timer> timer;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> patrolling;
    if (!AIAPI::TryGetWayPoints(source, waypoints) || !AIAPI::TryGetIndex(source, index) ||
        !AIAPI::TryGetNavMeshAgent(source, agent) || !AIAPI::TryGetWaitingTimer(source, timer) ||
        !AIAPI::TryGetIsPatrolling(source, patrolling) || !waypoints || !index || !agent || !timer || !patrolling)
        return;
    // After an abort nothing is started, and the flag stays set because OnUpdate is the one to
    // consume it.
    if (_isAbort || waypoints->empty()) return;
    // Resumes at the stored index, so an interrupted patrol heads for the waypoint it was walking
    // to rather than for the first one.
    const auto& waypoint = WaypointAt(*waypoints, index->Value());
    if (auto point = waypoint.Point.lock()) agent->SetDestination(point->Position());
    P::Log("Set new destination");
    timer->SetDuration(waypoint.Duration);
    timer->ResetAndStart();
    patrolling->SetValue(true);
}

State PatrolNode::OnUpdate(IEntity& source, float deltaTime) {
    // Clearing the flag limits the refusal to one update: abort sets it, the next enable does not
    // move, this update fails, and the enable after that patrols normally.
    if (_isAbort) {
        _isAbort = false;
        return State::FAILURE;
    }
    std::shared_ptr<Engine::List<WaypointData>> waypoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> index;
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Elements::Timer> timer;
    if (!AIAPI::TryGetWayPoints(source, waypoints) || !AIAPI::TryGetIndex(source, index) ||
        !AIAPI::TryGetNavMeshAgent(source, agent) || !AIAPI::TryGetWaitingTimer(source, timer) || !waypoints || !index ||
        !agent || !timer)
        return State::FAILURE;
    if (waypoints->empty()) return State::SUCCESS;
    // Time counts only while the agent is within the arrival distance, so walking does not use up
    // the wait. With Duration 3 and ticks of 0.5 s, six ticks at the waypoint complete it; being
    // pushed out of range pauses the count without resetting it.
    if (agent->RemainingDistance() < ARRIVED_DISTANCE) timer->Tick(deltaTime);
    if (!timer->IsCompleted()) return State::RUNNING;
    // Wraps after the last waypoint: with 3 of them, index 1 gives 2, and index 2 gives 0 because
    // 3 >= 3. A single waypoint gives 0 again, so the enemy waits there repeatedly.
    const int next = index->Value() + 1 >= static_cast<int>(waypoints->size()) ? 0 : index->Value() + 1;
    index->SetValue(next);
    // The restart matters as much as the new destination: a timer left completed would skip to
    // another waypoint on the next update.
    GoTo(WaypointAt(*waypoints, next), *agent, *timer);
    return State::RUNNING;
}

void PatrolNode::OnAbort(IEntity& source) {
    std::shared_ptr<Engine::Transform> transform;
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> patrolling;
    if (!CoreAPI::TryGetTransform(source, transform) || !AIAPI::TryGetNavMeshAgent(source, agent) ||
        !AIAPI::TryGetIsPatrolling(source, patrolling) || !transform || !agent || !patrolling)
        return;
    // Set only once all lookups have succeeded; if one fails, the abort changes nothing and the
    // next run is not refused.
    _isAbort = true;
    P::Log("Stop patrol");
    patrolling->SetValue(false);
    agent->SetDestination(transform->Position());
}

void PatrolNode::OnDisable(IEntity& source) {
    // OnAbort has already cleared the patrolling flag and stopped the agent, so repeating it is
    // unnecessary.
    if (_isAbort) return;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> patrolling;
    if (!AIAPI::TryGetIsPatrolling(source, patrolling) || !patrolling) return;
    patrolling->SetValue(false);
    // The patrolling flag is cleared even when there is no agent to stop.
    if (auto agent = AIAPI::GetNavMeshAgent(source)) StopAt(*agent, source);
}

// --- Assets

using NodePtr = Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr;
// Each Create makes a new node, so entities built from one asset do not share node state such as
// PatrolNode's abort flag.
NodePtr FindTargetNodeAsset::Create(const std::string& name) const { return std::make_shared<FindTargetNode>(name); }
NodePtr PrepareAttackNodeAsset::Create(const std::string& name) const { return std::make_shared<PrepareAttackNode>(name); }
NodePtr MoveToAttackPositionNodeAsset::Create(const std::string& name) const {
    return std::make_shared<MoveToAttackPositionNode>(name);
}
NodePtr CommonAttackTargetNodeAsset::Create(const std::string& name) const {
    return std::make_shared<CommonAttackTargetNode>(name);
}
NodePtr ShootAttackTargetNode_Asset::Create(const std::string& name) const {
    return std::make_shared<ShootAttackTargetNode>(name);
}
NodePtr NotifyOtherEnemiesNodeAsset::Create(const std::string& name) const {
    return std::make_shared<NotifyOtherEnemiesNode>(name);
}
NodePtr PatrolNodeAsset::Create(const std::string& name) const { return std::make_shared<PatrolNode>(name); }
NodePtr StayNodeAsset::Create(const std::string& name) const { return std::make_shared<StayNode>(name); }

// Constructing these statics at program start is their whole effect; nothing refers to them by
// name. The strings are separate from the class names, so renaming a class does not update them.
static const Engine::TypeRegistration<FindTargetNodeAsset> s_findTarget{"Game::Gameplay::FindTargetNodeAsset"};
static const Engine::TypeRegistration<PrepareAttackNodeAsset> s_prepareAttack{"Game::Gameplay::PrepareAttackNodeAsset"};
static const Engine::TypeRegistration<MoveToAttackPositionNodeAsset> s_moveToAttack{
    "Game::Gameplay::MoveToAttackPositionNodeAsset"};
static const Engine::TypeRegistration<CommonAttackTargetNodeAsset> s_commonAttack{"Game::Gameplay::CommonAttackTargetNodeAsset"};
static const Engine::TypeRegistration<ShootAttackTargetNode_Asset> s_shootAttack{"Game::Gameplay::ShootAttackTargetNode_Asset"};
static const Engine::TypeRegistration<NotifyOtherEnemiesNodeAsset> s_notify{"Game::Gameplay::NotifyOtherEnemiesNodeAsset"};
static const Engine::TypeRegistration<PatrolNodeAsset> s_patrol{"Game::Gameplay::PatrolNodeAsset"};
static const Engine::TypeRegistration<StayNodeAsset> s_stay{"Game::Gameplay::StayNodeAsset"};
// Not a node asset, but the element type of the waypoint list that PatrolNode walks.
static const Engine::TypeRegistration<WaypointData> s_waypoint{"Game::Gameplay::WaypointData"};

} // namespace Game::Gameplay
