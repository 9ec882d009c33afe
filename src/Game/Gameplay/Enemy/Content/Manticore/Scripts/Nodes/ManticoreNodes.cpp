/*
 * Runs leaf steps of the boss's behaviour tree: jumping across the arena, dropping from a grip
 * point, throwing balls and waiting. Each node zeroes its clock in OnEnable, adds deltaTime in
 * OnUpdate and stays RUNNING until its time or goal is reached. The two jumps take a clock of zero
 * as the first tick and start there the work that moves the agent; callbacks of that work change
 * the grounded and jumping values, while the clock only decides when the tree moves on. Their
 * aborts stop the routine and share one helper that brings the boss down. The asset classes create
 * the nodes from data.
 */
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyFall.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/HostRoutines.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/ArenaJumpNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/DelayNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/DelayNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/JumpRandomPointNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/JumpRandomPointNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/JumpToGroundPointNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/JumpToGroundPointNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/ThrowBallNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/ThrowBallNode_Asset.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Game/Gameplay/Player/Movement/JumpUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::JumpAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Vector3;
using Game::Core::AnimatorHash;
using NodePtr = Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr;
using State = Corvel::Extensions::EntityBehaviourNode::State;
using namespace EnemyValues;

namespace {

// A missing value reads as false, so an entity without IsGrounded counts as off the ground in
// ArenaJumpNode::OnAbort.
bool IsTrue(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag) { return flag && flag->Value(); }

// A boss jump cut short leaves no jump flag set; a living boss comes down with its agent on (a
// dead one is its death fall's).
void ComeDownAfterAbort(IEntity& source) {
    // Both jump flags drop before the death test, so a dead boss loses them too; only the fall is
    // kept for the living.
    SetIfAny(JumpAPI::GetIsJumping(source), false);
    if (auto animator = Corvel::Objects::VisualAPI::GetAnimator(source)) animator->SetBool(AnimatorHash::s_IsMoveJumping, false);
    if (IsTrue(Corvel::Objects::LifeAPI::GetIsDead(source))) return;
    EnemyFall::FallWithAgent(source, EnemyFall::Destination(source));
}

} // namespace

// --- Arena jumps

void ArenaJumpNode::OnEnable(IEntity&) { _timer = 0.0f; }

State ArenaJumpNode::OnUpdate(IEntity& source, float deltaTime) {
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto grounded = CoreAPI::GetIsGrounded(source);
    const auto jumping = JumpAPI::GetIsJumping(source);
    const auto jumpDelay = JumpAPI::GetJumpDelay(source);
    const auto animator = Corvel::Objects::VisualAPI::GetAnimator(source);
    if (!agent || !grounded || !jumping || !jumpDelay || !animator) {
        OnFailure();
        return State::FAILURE;
    }
    // The mark is spent here, so one run fails and the next may jump. A run that already ended
    // above for a missing value leaves it set for a later one.
    if (_isAborted) {
        _isAborted = false;
        P::Log("Return failure");
        return State::FAILURE;
    }
    // A positive deltaTime moves the clock off zero at the end of this tick, which is what keeps
    // the block from running again in the same run.
    if (_timer == 0.0f) {
        Vector3 destination;
        // Asked for before any flag changes, so a jump without a destination fails with the boss
        // still in its standing state.
        if (!FindDestination(destination)) {
            OnFailure();
            return State::FAILURE;
        }
        animator->SetBool(AnimatorHash::s_IsMoveJumping, true);
        grounded->SetValue(false);
        jumping->SetValue(true);
        // The callbacks run after this tick, so they hold the agent and the animator weakly and
        // test them on use.
        std::weak_ptr<Engine::Nav::NavMeshAgent> weakAgent = agent;
        std::weak_ptr<Engine::Animation::Animator> weakAnimator = animator;
        // One handle serves both timers: the second replaces the finished first inside its
        // callback, so the Kill in OnAbort reaches whichever is pending.
        _tween = Modules::Extensions::TweenUseCases::Timer(jumpDelay->Value())
                     .SetLink(agent->GameObject())
                     .OnComplete(Engine::Action<>([this, weakAgent, weakAnimator, destination, grounded, jumping] {
                         auto liveAgent = weakAgent.lock();
                         if (!liveAgent) return;
                         OnJumpStarted();
                         // The routine is kept in _routine so that OnAbort can stop the flight.
                         // Its end callback is the place where IsGrounded comes back.
                         HostRoutines::Start(Game::Core::JumpUseCases::ParabolaJump(liveAgent, destination, _jumpHeight, _jumpDuration,
                                                                                     Engine::Action<>([grounded] { grounded->SetValue(true); })),
                                             _routine);
                         // The jump animation lets go a little before the touch-down.
                         _tween = Modules::Extensions::TweenUseCases::Timer(_jumpDuration - _jumpTransition)
                                      .SetLink(liveAgent->GameObject())
                                      .OnComplete(Engine::Action<>([weakAnimator, jumping] {
                                          if (auto a = weakAnimator.lock()) a->SetBool(AnimatorHash::s_IsMoveJumping, false);
                                          jumping->SetValue(false);
                                      }));
                     }));
    }
    _timer += deltaTime;
    // The clock runs from the first tick, so the wind-up has to be added to the flight time;
    // without it the tree would move on while the boss is still in the air.
    return _timer < _jumpDuration + jumpDelay->Value() ? State::RUNNING : State::SUCCESS;
}

// IsJumping drops jumpTransition before the touch-down, so it alone would miss the last part of
// the flight; a cleared IsGrounded covers that part.
void ArenaJumpNode::OnAbort(IEntity& source) {
    const bool inJump = IsTrue(JumpAPI::GetIsJumping(source)) || !IsTrue(CoreAPI::GetIsGrounded(source));
    // Stopped before the fall begins, so the parabola does not go on moving the agent against it.
    HostRoutines::Stop(_routine);
    _isAborted = true;
    _tween.Kill();
    if (inJump) ComeDownAfterAbort(source);
}

// The service is held weakly: when it is gone, or has no point to give, the result is false and
// the caller logs and fails the run.
bool JumpRandomPointNode::FindDestination(Vector3& destination) const {
    const auto service = _pointsService.lock();
    const auto point = service ? service->GetRandomPoint() : nullptr;
    if (!point) return false;
    destination = point->Position();
    return true;
}

void JumpRandomPointNode::OnFailure() const { P::Log("Sky jump attack node failure"); }

NodePtr JumpRandomPointNode_Asset::Create(const std::string& name) const {
    // The constructor takes the height before the duration, the reverse of the asset's field
    // order. Both are floats, so a swap would still compile.
    return std::make_shared<JumpRandomPointNode>(name, BossPointsService::FindFirst(), _jumpHeight, _jumpDuration, _jumpTransition);
}

// --- Jump down from a grip point

void JumpToGroundPointNode::OnEnable(IEntity&) { _jumpTimer = 0.0f; }

// The grip value itself must exist on each tick, but the point inside it only on the first, since
// the jump empties it. With the default duration of 2 and ticks of 0.5 s, three ticks return
// RUNNING and the fourth SUCCESS.
State JumpToGroundPointNode::OnUpdate(IEntity& source, float deltaTime) {
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto grounded = CoreAPI::GetIsGrounded(source);
    const auto jumping = JumpAPI::GetIsJumping(source);
    const auto held = Corvel::Objects::GripAPI::GetGripPoint(source);
    if (!agent || !grounded || !jumping || !held) return State::FAILURE;
    if (_jumpTimer == 0.0f) {
        // Read before ClearGrip empties the value, as the landing place comes from the held point.
        // An empty grip fails the run with the flags untouched.
        const auto point = held->Value();
        if (!point) return State::FAILURE;
        const Vector3 ground = point->GetGroundPosition();
        grounded->SetValue(false);
        jumping->SetValue(true);
        // Letting go frees the point for others as well as clearing the value.
        Game::Core::GripUseCases::ClearGrip(source);
        HostRoutines::Start(Game::Core::JumpUseCases::ParabolaJump(agent, ground, _jumpHeight, _jumpDuration, Engine::Action<>([grounded, jumping] {
                                                                      // Here both flags change together at the touch-down,
                                                                      // unlike the arena jump, where IsJumping drops
                                                                      // earlier.
                                                                      jumping->SetValue(false);
                                                                      grounded->SetValue(true);
                                                                  })),
                            _routine);
    }
    _jumpTimer += deltaTime;
    return _jumpTimer < _jumpDuration ? State::RUNNING : State::SUCCESS;
}

void JumpToGroundPointNode::OnAbort(IEntity& source) {
    // IsJumping stays set until the landing callback, so it is enough to tell whether the boss is
    // in the air.
    const bool inAir = IsTrue(JumpAPI::GetIsJumping(source));
    // Puts the clock at its end instead of zero: with a duration above zero, an update without a
    // new OnEnable would succeed and not start another jump.
    _jumpTimer = _jumpDuration;
    HostRoutines::Stop(_routine);
    if (inAir) ComeDownAfterAbort(source);
}

NodePtr JumpToGroundPointNode_Asset::Create(const std::string& name) const {
    return std::make_shared<JumpToGroundPointNode>(name, _jumpHeight, _jumpDuration);
}

// --- Ball throw

void ThrowBallNode::OnEnable(IEntity& source) {
    _elapsed = 0.0f;
    // The target count applies to one run, so throws of an earlier run must not count. This node
    // resets and reads the value but does not raise it.
    SetIfAny(WeaponAPI::GetShootCount(source), 0);
    // Looked up anew for each run and optional: without it only the throw count and the time-out
    // can end the run with success.
    _checkDamageBehaviour = Corvel::Entities::EntityExtensions::GetBehaviour<CheckDamageBehaviour>(source);
    if (!_checkDamageBehaviour) return;
    const auto hitPoints = Corvel::Objects::LifeAPI::GetHitPoints(source);
    // With 200 hit points at the start the threshold is 0.1 * 200 = 20. Missing hit points give a
    // threshold of 0.
    _checkDamageBehaviour->SetTargetHealth(TARGET_HEALTH_SHARE * (hitPoints ? hitPoints->Value() : 0.0f));
    _checkDamageBehaviour->Activate();
}

// Works in two states: with _isShootAttackRunning false a throw may start, with it true the node
// waits for the timer. The values are fetched again on each tick, so a target lost in the middle
// of the run ends it with FAILURE.
State ThrowBallNode::OnUpdate(IEntity& source, float deltaTime) {
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto distance = WeaponAPI::GetShootDistance(source);
    const auto timer = WeaponAPI::GetShootAttackTimer(source);
    const auto target = TargetOf(source);
    const auto canShoot = WeaponAPI::GetCanShoot(source);
    const auto shoot = WeaponAPI::GetShootAction(source);
    const auto count = WeaponAPI::GetShootCount(source);
    const auto targetCount = WeaponAPI::GetTargetShootCount(source);
    const auto transform = CoreAPI::GetTransform(source);
    const auto targetTransform = target ? CoreAPI::GetTransform(*target) : nullptr;
    if (!agent || !distance || !timer || !targetTransform || !canShoot || !shoot || !count || !targetCount || !transform) {
        P::Log("Throw ball node failure");
        return State::FAILURE;
    }
    if (_checkDamageBehaviour && _checkDamageBehaviour->IsDamageMoreTargetHealth()) return State::SUCCESS;
    _elapsed += deltaTime;
    if (_elapsed >= _timeOut) return State::SUCCESS;
    if (!_isShootAttackRunning) {
        // Counted before another throw starts, so a throw never runs past the target count.
        if (count->Value() >= targetCount->Value()) return State::SUCCESS;
        const float reach = distance->Value();
        // Compares squares to spare the root: with a reach of 10, a target 12 away gives 144 > 100
        // and the boss waits. _elapsed has already grown by then, so the time-out also bounds this
        // waiting.
        if ((targetTransform->Position() - transform->Position()).SqrMagnitude() > reach * reach || !canShoot->Value())
            return State::RUNNING;
        // The boss's own position as destination ends its walk. A disabled agent is left alone,
        // and the throw goes on without this step.
        if (agent->Enabled()) agent->SetDestination(transform->Position());
        // Restarted before the completion check below, which would otherwise see the finished
        // timer of the last throw and end this one in the same tick.
        timer->ResetAndStart();
        _isShootAttackRunning = true;
        P::Log("Shoot attack");
        shoot->Invoke();
    }
    // The count is tested on the next tick at the earliest, because this one returns RUNNING
    // either way.
    if (timer->IsCompleted()) _isShootAttackRunning = false;
    return State::RUNNING;
}

// Ends the damage watch that OnEnable began. The throw mark is cleared because health or time may
// end a run in mid-throw, and the next run would then wait for a throw it never started.
void ThrowBallNode::OnDisable(IEntity&) {
    if (_checkDamageBehaviour) _checkDamageBehaviour->Deactivate();
    _isShootAttackRunning = false;
}

void ThrowBallNode::OnAbort(IEntity& source) {
    // Its own throw timer, not the melee one: a throw cut short must not block the next.
    if (auto timer = WeaponAPI::GetShootAttackTimer(source)) timer->Stop();
}

NodePtr ThrowBallNode_Asset::Create(const std::string& name) const { return std::make_shared<ThrowBallNode>(name, _timeOut); }

// --- Delay

State DelayNode::OnUpdate(IEntity&, float deltaTime) {
    // Added before the test, so a delay of 0 succeeds on the first tick. With a delay of 1 and
    // ticks of 0.4 s the clock reads 0.4, 0.8 and 1.2, and the third tick succeeds.
    _timer += deltaTime;
    return _timer < _delay ? State::RUNNING : State::SUCCESS;
}

NodePtr DelayNode_Asset::Create(const std::string& name) const { return std::make_shared<DelayNode>(name, _delay); }

// Static objects, so the assets are registered during static initialisation. The names are plain
// strings: renaming a class does not change them.
static const Engine::TypeRegistration<JumpRandomPointNode_Asset> s_randomPoint{"Game::Gameplay::JumpRandomPointNode_Asset"};
static const Engine::TypeRegistration<JumpToGroundPointNode_Asset> s_ground{"Game::Gameplay::JumpToGroundPointNode_Asset"};
static const Engine::TypeRegistration<ThrowBallNode_Asset> s_throw{"Game::Gameplay::ThrowBallNode_Asset"};
static const Engine::TypeRegistration<DelayNode_Asset> s_delay{"Game::Gameplay::DelayNode_Asset"};

} // namespace Game::Gameplay
