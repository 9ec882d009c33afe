/*
 * Takes an enemy from idle to chase, and also handles its patrol speed and facing and a random
 * animation start. A search writes the entity's target variable, and the subscribers react: one
 * raises the first-sight flag, another starts the wind-up. The animator's "attackPrepared" event
 * ends the wind-up and turns following on, after which fixed steps steer the agent until it is
 * close and slow enough. The behaviours don't call each other; they meet in the entity's reactive
 * variables and its agent.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Animation/RandomizeStartAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/ChangeTargetBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyFindTargetBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyPatrolBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::MeleeAPI;
using EntityPtr = std::shared_ptr<IEntity>;

namespace {

// The name must match the bool parameter in the animator controller, which OnPreparingChanged sets
// by this hash.
constexpr int IS_ATTACK_PREPARING = Engine::Animation::Animator::StringToHash("IsAttackPreparing");

Engine::Vector3 PositionOf(const IEntity& entity) {
    auto transform = CoreAPI::GetTransform(entity);
    return transform ? transform->Position() : Engine::Vector3::Zero();
}

} // namespace

// --- EnemyFindTargetBehaviour

void EnemyFindTargetBehaviour::OnFixedUpdate(IEntity& entity, float) {
    auto target = AIAPI::GetTargetEntity(entity);
    // A target already held is kept: the search runs just while the variable is empty.
    // EnemyBehaviour below searches on every fixed step instead.
    if (!target || target->Value()) return;
    EntityPtr found;
    if (EnemyUseCases::TryFindNearTarget(entity, found)) target->SetValue(std::move(found));
}

// --- ChangeTargetBehaviour

void ChangeTargetBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // Cleared at each Init so a reused enemy can react to a first target again. _isFirstFindTarget
    // is cleared by revival in OnDeadChanged, not here, so raising the flag a second time takes
    // both a new Init and IsDead going false.
    _targetChanged = false;
    AIAPI::GetTargetEntity(entity)->Subscribe(Engine::Action<EntityPtr>::Bind<&ChangeTargetBehaviour::OnTargetChanged>(this));
    Corvel::Objects::LifeAPI::GetIsDead(entity)->Subscribe(
        Engine::Action<bool>::Bind<&ChangeTargetBehaviour::OnDeadChanged>(this));
    if (!_detectPlayerOnSpawn) return;
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    // Written after the subscription above, so the player passes through OnTargetChanged like a
    // target that was found.
    if (auto player = Corvel::Contexts::GameContextAPI::GetPlayer(*context))
        AIAPI::GetTargetEntity(entity)->SetValue(player->Value());
}

void ChangeTargetBehaviour::Dispose(IEntity& entity) {
    if (auto target = AIAPI::GetTargetEntity(entity))
        target->Unsubscribe(Engine::Action<EntityPtr>::Bind<&ChangeTargetBehaviour::OnTargetChanged>(this));
    if (auto isDead = Corvel::Objects::LifeAPI::GetIsDead(entity))
        isDead->Unsubscribe(Engine::Action<bool>::Bind<&ChangeTargetBehaviour::OnDeadChanged>(this));
}

void ChangeTargetBehaviour::OnTargetChanged(EntityPtr) {
    // Only the first target counts.
    if (_targetChanged) return;
    // Set before the flag is written, so a target change made by a subscriber to that flag is
    // already ignored.
    _targetChanged = true;
    if (!_isFirstFindTarget) {
        AIAPI::GetIsFirstFindTarget(*_entity)->SetValue(true);
        _isFirstFindTarget = true;
    }
    P::Log("On target changed!");
}

void ChangeTargetBehaviour::OnDeadChanged(bool isDead) {
    if (!isDead) _isFirstFindTarget = false;
}

// --- EnemyBehaviour

void EnemyBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _sight = {};
    _animatorDispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    _animator = Corvel::Objects::VisualAPI::GetAnimator(entity);
    _agent = AIAPI::GetNavMeshAgent(entity);
    _target = AIAPI::GetTargetEntity(entity);
    _isFollowing = AIAPI::GetIsFollowing(entity);
    _isPreparingAttack = MeleeAPI::GetIsPreparingAttack(entity);
    _target->Subscribe(Engine::Action<EntityPtr>::Bind<&EnemyBehaviour::OnTargetChanged>(this));
    if (auto dispatcher = _animatorDispatcher.lock())
        dispatcher->SubscribeOnEvent("attackPrepared", Engine::Action<>::Bind<&EnemyBehaviour::OnAttackPrepared>(this));
    _isPreparingAttack->Subscribe(Engine::Action<bool>::Bind<&EnemyBehaviour::OnPreparingChanged>(this));
}

void EnemyBehaviour::OnPreparingChanged(bool isPreparing) {
    if (auto animator = _animator.lock()) animator->SetBool(IS_ATTACK_PREPARING, isPreparing);
}

void EnemyBehaviour::OnTargetChanged(EntityPtr target) {
    if (target) {
        // Following waits for the wind-up: this write reaches the animator through
        // OnPreparingChanged, and the "attackPrepared" event later calls OnAttackPrepared.
        _isPreparingAttack->SetValue(true);
        return;
    }
    P::Log("Switch state to idle");
    _isFollowing->SetValue(false);
    // Sending the agent to its own position ends the walk towards the lost target's last
    // destination.
    if (auto agent = _agent.lock()) agent->SetDestination(PositionOf(*_entity));
}

void EnemyBehaviour::OnAttackPrepared() {
    _isPreparingAttack->SetValue(false);
    P::Log("Move to player");
    auto canMove = CoreAPI::GetCanMove(*_entity);
    // The target is read again because it can be lost during the wind-up; then, or when CanMove is
    // missing or false, following stays off.
    if (canMove && canMove->Value() && _target->Value()) _isFollowing->SetValue(true);
}

void EnemyBehaviour::OnFixedUpdate(IEntity& entity, float) {
    EntityPtr found;
    // Searches before the following check, so an idle enemy can get a target too. A failed search
    // leaves the old target in place.
    if (EnemyUseCases::TryFindNearTarget(entity, _sight, found)) _target->SetValue(std::move(found));
    if (!_isFollowing->Value()) return;
    auto agent = _agent.lock();
    const auto target = _target->Value();
    if (!agent) return;
    if (target) agent->SetDestination(PositionOf(*target));
    auto distance = MeleeAPI::GetMeleeAttackDistance(entity);
    // With an attack distance of 2, a remaining path of 3 keeps the chase going, while 1.5 goes on
    // to the speed check.
    if (!target || !distance || agent->RemainingDistance() > distance->Value()) return;
    // Both sides are squared, which saves a root: a speed of 3 is compared as 9. An enemy in reach
    // but above the limit keeps following.
    if (agent->Velocity().SqrMagnitude() > MOVING_ATTACK_SQR_SPEED) {
        P::Log("Switch to attack with move");
        return;
    }
    P::Log("Switch to attack simple");
    _isFollowing->SetValue(false);
}

// --- EnemyPatrolBehaviour

void EnemyPatrolBehaviour::Init(IEntity& entity) {
    _visual = CoreAPI::GetVisualTransform(entity);
    auto agent = AIAPI::GetNavMeshAgent(entity);
    _navMeshAgent = agent;
    _isPatrolling = AIAPI::GetIsPatrolling(entity);
    // The speed at Init is the reference for both states, so switching patrol on and off doesn't
    // compound: base 4 with multiplier 0.5 gives 2, then 4 again.
    _baseSpeed = agent ? agent->Speed() : 0.0f;
    if (_isPatrolling) _isPatrolling->Subscribe(Engine::Action<bool>::Bind<&EnemyPatrolBehaviour::OnPatrollingChanged>(this));
}

void EnemyPatrolBehaviour::OnPatrollingChanged(bool isPatrolling) {
    if (auto agent = _navMeshAgent.lock())
        agent->SetSpeed(isPatrolling ? _baseSpeed * _walkSpeedMultiplier->Value() : _baseSpeed);
}

void EnemyPatrolBehaviour::OnUpdate(IEntity& entity, float) {
    if (!_isPatrolling || !_isPatrolling->Value()) return;
    auto visual = _visual.lock();
    auto agent = _navMeshAgent.lock();
    if (!visual || !agent) return;
    // Facing: the sign of the destination's x relative to the enemy; unchanged when level.
    const float dx = agent->Destination().x - PositionOf(entity).x;
    Engine::Vector3 scale = visual->LocalScale();
    // Replaces the whole x scale, not just its sign, so 2 would become 1 or -1. An enemy at x 3
    // bound for x 1 has dx -2 and gets -1.
    if (dx > 0.0f) scale.x = 1.0f;
    else if (dx < 0.0f) scale.x = -1.0f;
    visual->SetLocalScale(scale);
}

// --- RandomizeStartAnimationBehaviour

void RandomizeStartAnimationBehaviour::Init(IEntity& entity) {
    _animator = Corvel::Objects::VisualAPI::GetAnimator(entity);
    // The callback holds a weak pointer and not this, so the wait may outlast the behaviour or the
    // animator; if the animator is gone, nothing is played.
    std::weak_ptr<Engine::Animation::Animator> animator = _animator;
    ZARN::StaticMethods::RoutineHelper::WaitForSecond(Engine::Action<>([animator] {
                                                          auto live = animator.lock();
                                                          if (!Engine::IsAlive(live.get())) return;
                                                          const auto state = live->GetCurrentAnimatorStateInfo(0);
                                                          live->Play(state.fullPathHash, 0,
                                                                     Engine::Random::Range(0.0f, MAX_NORMALIZED_TIME));
                                                      }),
                                                      DELAY);
}

static const Engine::TypeRegistration<EnemyFindTargetBehaviour> s_findTarget{"Game::Gameplay::EnemyFindTargetBehaviour"};
static const Engine::TypeRegistration<ChangeTargetBehaviour> s_changeTarget{"Game::Gameplay::ChangeTargetBehaviour"};
static const Engine::TypeRegistration<EnemyBehaviour> s_enemy{"Game::Gameplay::EnemyBehaviour"};
static const Engine::TypeRegistration<EnemyPatrolBehaviour> s_patrol{"Game::Gameplay::EnemyPatrolBehaviour"};
static const Engine::TypeRegistration<RandomizeStartAnimationBehaviour> s_randomizeStart{
    "Game::Gameplay::RandomizeStartAnimationBehaviour"};

} // namespace Game::Gameplay
