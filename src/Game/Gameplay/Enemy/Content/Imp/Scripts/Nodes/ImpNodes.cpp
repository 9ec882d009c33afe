/*
 * Carries out the Imp's decisions: behaviour-tree nodes that grip, leap, shoot and measure
 * distance, and the predicates and conditions that gate them. The nodes share state through values
 * on the entity, chiefly GripPoint, IsGrip, IsJumping and IsGrounded. For gripping, a search
 * stores a point, one node jumps onto it and another jumps down. A jump node starts its jump once,
 * then reports RUNNING while IsJumping is up; the landing callback lowers that flag. An abort
 * stops the routine first and, if the Imp was mid-jump, cleans up through LetGoAfterAbort.
 * Factories at the end create the nodes from their assets.
 */
#include <array>
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyFall.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/HaltAndRequest.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/HostRoutines.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/CanJumpAttack_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/IsGrip_Condition.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/IsGrip_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/IsPushingPredicate.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/IsTargetReloading_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/MeleeAttackReloadCondition.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/NotGripReloadCondition.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/NotMovingCondition.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ShootDistanceLessTargetDistance.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/CanGripNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/CanGripNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceLessMinFollowDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceLessMinFollowDistanceNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceXLessMinFollowDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceXLessMinFollowDistanceNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceXMoreMaxFollowDistanceNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceXZMoreMaxFollowDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/FindGripPointNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/FindGripPointNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/ImpRangeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/ImpRangeAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/IsTargetReloadingNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/IsTargetReloadingNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpAttackToPlayerNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpAttackToPlayerNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpFromGripNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpFromPlayerAfterAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpFromPlayerAfterAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpFromGripNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpToGripPointNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpToGripPointNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/RangeAttackWaitingNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/RangeAttackWaitingNode_Asset.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Game/Gameplay/Player/Movement/JumpUseCases.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::GripAPI;
using Corvel::Objects::JumpAPI;
using Corvel::Objects::WeaponAPI;
using Game::Core::AnimatorHash;
using Game::Core::Player::MovementUseCases;
using NodePtr = Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr;
using State = Corvel::Extensions::EntityBehaviourNode::State;
using namespace EnemyValues;

namespace {

constexpr float GRIP_SEARCH_RADIUS = 3.0f;
// Size of the result array, and so the limit on how many colliders one search can look at.
constexpr int GRIP_SEARCH_COLLIDERS = 25;

// A value the entity doesn't hold counts as false, so callers need no null check of their own.
bool IsTrue(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag) { return flag && flag->Value(); }

// The jump hands the agent back on at its end, which stands the body on the mesh below; a hanging
// Imp has its agent off and stays at the hanging point.
void HangAt(Engine::Nav::NavMeshAgent& agent, Engine::Vector3 hanging) {
    // The agent goes off before the move; while enabled it could pull the body from the hanging
    // point back to the mesh.
    agent.SetEnabled(false);
    agent.Transform()->SetPosition(hanging);
}

void SetAnimatorBool(const IEntity& entity, int hash, bool value) {
    if (auto animator = Corvel::Objects::VisualAPI::GetAnimator(entity)) animator->SetBool(hash, value);
}

// An aborted jump leaves nothing reserved or half set: the grip point is let go, the jump flags are
// down, and a living Imp falls to the ground with its agent on (a dead one is its death fall's).
void LetGoAfterAbort(IEntity& source) {
    // The cleanup comes before the death check, so a dead Imp also gives up its grip point and
    // jump flags. Only the fall is reserved for the living.
    Game::Core::GripUseCases::ClearGrip(source);
    SetIfAny(JumpAPI::GetIsJumping(source), false);
    SetAnimatorBool(source, AnimatorHash::s_IsJumping, false);
    SetAnimatorBool(source, AnimatorHash::s_IsJumpBackward, false);
    if (IsTrue(Corvel::Objects::LifeAPI::GetIsDead(source))) return;
    EnemyFall::FallWithAgent(source, EnemyFall::Destination(source));
}

} // namespace

// --- Grip search

State CanGripNode::OnUpdate(IEntity& source, float) {
    // Only reads what is already there: FindGripPointNode stores the point, and CanGrip decides
    // whether it may be used. If either value is missing from the entity, the answer is FAILURE.
    auto canGrip = GripAPI::GetCanGrip(source);
    auto point = GripAPI::GetGripPoint(source);
    return canGrip && point && canGrip->Value() && point->Value() ? State::SUCCESS : State::FAILURE;
}

// Gathers nearby colliders, keeps those that carry a free grip point, and measures from each
// hanging point to the target, not to the Imp. The distance band thus describes where the Imp will
// be after the jump.
State FindGripPointNode::OnUpdate(IEntity& source, float) {
    auto agent = AIAPI::GetNavMeshAgent(source);
    const auto target = TargetOf(source);
    auto minDistance = AIAPI::GetMinFollowDistance(source);
    auto maxDistance = AIAPI::GetMaxFollowDistance(source);
    auto held = GripAPI::GetGripPoint(source);
    auto targetTransform = target ? CoreAPI::GetTransform(*target) : nullptr;
    // The GripPoint value is required up front too, since without it there would be nowhere to
    // store the result.
    if (!agent || !targetTransform || !minDistance || !maxDistance || !held) return State::FAILURE;
    std::array<std::shared_ptr<Engine::Physics::Collider>, GRIP_SEARCH_COLLIDERS> colliders;
    // The search is centred on the Imp's agent and sees only the "JumpingPoint" layer, so a grip
    // point whose collider is on another layer is never found.
    const int count = Engine::Physics::OverlapSphere(agent->Transform()->Position(), GRIP_SEARCH_RADIUS, colliders,
                                                     Engine::LayerMask::GetMask({"JumpingPoint"}));
    // Squared limits spare a square root for each point. With a band of 2 to 7 the limits are 4
    // and 49: a point 5 from the target gives 25 and qualifies, while one exactly 2 away gives 4
    // and doesn't.
    const float minSqr = minDistance->Value() * minDistance->Value();
    const float maxSqr = maxDistance->Value() * maxDistance->Value();
    std::shared_ptr<GripPoint> chosen;
    for (int i = 0; i < count; ++i) {
        auto object = colliders[static_cast<std::size_t>(i)]->GameObject();
        auto point = object ? object->GetComponent<GripPoint>() : nullptr;
        if (!point || !point->IsFree()) continue;
        const float sqr = (point->GetGripPoint() - targetTransform->Position()).SqrMagnitude();
        if (sqr > minSqr && sqr < maxSqr) chosen = point; // the last qualifying one wins
    }
    // On failure the value stored by an earlier search is left as it was.
    if (!chosen) return State::FAILURE;
    // The point is only noted here. JumpToGripPointNode takes hold of it by calling Grip.
    held->SetValue(chosen);
    return State::SUCCESS;
}

// --- Jumps onto and down from a grip point

State JumpToGripPointNode::OnUpdate(IEntity& source, float) {
    // The first update starts a chain of timers and later updates only poll. After the jump delay
    // the parabola starts, together with a second timer that ends the transition time before
    // landing. With a delay of 0.3, a duration of 1 and a transition of 0.2, the flight starts at
    // 0.3, IsGrip rises at about 1.1 and the body arrives at about 1.3. SUCCESS can therefore come
    // slightly before IsJumping falls.
    auto agent = AIAPI::GetNavMeshAgent(source);
    auto duration = JumpAPI::GetJumpDuration(source);
    auto height = JumpAPI::GetJumpHeight(source);
    auto held = GripAPI::GetGripPoint(source);
    auto grounded = CoreAPI::GetIsGrounded(source);
    auto jumping = JumpAPI::GetIsJumping(source);
    auto isGrip = GripAPI::GetIsGrip(source);
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(source);
    if (!agent || !duration || !height || !held || !grounded || !jumping || !isGrip || !animator) return State::FAILURE;
    // Lets the chain start only when the Imp is neither jumping nor hanging. An Imp that already
    // hangs falls through to SUCCESS.
    if (!jumping->Value() && !isGrip->Value()) {
        const auto point = held->Value();
        if (!point) return State::FAILURE;
        P::Log("Jump to grip object");
        const Engine::Vector3 hanging = point->GetGripPoint();
        // Raised before the delay, not at take-off: the next update would otherwise start a second
        // chain, and an abort during the delay wouldn't be recognised as a jump to clean up.
        jumping->SetValue(true);
        animator->SetBool(AnimatorHash::s_IsJumping, true);
        // The point is gripped before the delay as well, so it is held during the wind-up; an
        // abort releases it in LetGoAfterAbort.
        Game::Core::GripUseCases::Grip(source, point);
        // Height and duration are copied once, so the parabola and the timer that runs beside it
        // work from the same numbers even if the entity's values change during the delay.
        const float jumpHeight = height->Value();
        const float jumpDuration = duration->Value();
        const float transition = _transitionTime;
        // The callbacks run after this update has returned, so they hold the animator and agent
        // weakly and check that each still exists.
        std::weak_ptr<Engine::Animation::Animator> weakAnimator = animator;
        std::weak_ptr<Engine::Nav::NavMeshAgent> weakAgent = agent;
        // The callback captures the node itself because it fills _routine and _tween, the two
        // handles OnAbort needs. The node must therefore outlive the timer.
        _tween = Modules::Extensions::TweenUseCases::Timer(_jumpDelay)
                     .SetLink(agent->GameObject())
                     .OnComplete(Engine::Action<>([this, weakAgent, weakAnimator, hanging, jumpHeight, jumpDuration, transition,
                                                   held, grounded, jumping, isGrip] {
                         auto liveAgent = weakAgent.lock();
                         if (!liveAgent) return;
                         HostRoutines::Start(Game::Core::JumpUseCases::ParabolaJump(liveAgent, hanging, jumpHeight, jumpDuration,
                                                                            Engine::Action<>([weakAgent, grounded, jumping, hanging] {
                                                                                grounded->SetValue(true);
                                                                                if (auto a = weakAgent.lock()) HangAt(*a, hanging);
                                                                                // Lowered last, so that once the jump reads as
                                                                                // finished the body is already hanging with its
                                                                                // agent off.
                                                                                jumping->SetValue(false);
                                                                            })),
                                     _routine);
                         // The delay timer is done by now, so its handle is reused. OnAbort's
                         // single Kill thus reaches whichever of the two timers is still running.
                         _tween = Modules::Extensions::TweenUseCases::Timer(jumpDuration - transition)
                                      .SetLink(liveAgent->GameObject())
                                      .OnComplete(Engine::Action<>([held, isGrip, weakAnimator] {
                                          // The grip can be cleared during the flight, for
                                          // instance by a push. IsGrip then stays down, so the Imp
                                          // isn't marked as hanging from a point it no longer
                                          // holds.
                                          if (held->Value()) isGrip->SetValue(true);
                                          if (auto a = weakAnimator.lock()) a->SetBool(AnimatorHash::s_IsJumping, false);
                                      }));
                     }));
    }
    return isGrip->Value() ? State::SUCCESS : State::RUNNING;
}

// Stops the routine and the timer before cleaning up, so that no late callback can raise IsGrip or
// move the body afterwards. An abort while the Imp already hangs, with IsJumping down, leaves the
// grip in place.
void JumpToGripPointNode::OnAbort(IEntity& source) {
    P::Log("On abort");
    const bool inAir = IsTrue(JumpAPI::GetIsJumping(source));
    HostRoutines::Stop(_routine);
    _tween.Kill();
    if (inAir) LetGoAfterAbort(source);
}

State JumpFromGripNode::OnUpdate(IEntity& source, float) {
    auto held = GripAPI::GetGripPoint(source);
    auto grounded = CoreAPI::GetIsGrounded(source);
    auto jumping = JumpAPI::GetIsJumping(source);
    auto height = JumpAPI::GetJumpHeight(source);
    auto duration = JumpAPI::GetJumpDuration(source);
    auto agent = AIAPI::GetNavMeshAgent(source);
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(source);
    if (!held || !grounded || !jumping || !height || !duration || !agent || !animator) return State::FAILURE;
    // After an abort the next update reports FAILURE once and clears the mark; the update after
    // that works normally.
    if (_isAborted) {
        _isAborted = false;
        P::Log("Return failure");
        return State::FAILURE;
    }
    // A held point means the jump down hasn't begun. ClearGrip lets go of it, so later updates
    // skip this block and just watch IsJumping. An Imp that holds no point and isn't jumping gets
    // SUCCESS at once.
    if (const auto point = held->Value()) {
        P::Log("Clear grip point");
        const Engine::Vector3 ground = point->GetGroundPosition();
        Game::Core::GripUseCases::ClearGrip(source);
        jumping->SetValue(true);
        animator->SetBool(AnimatorHash::s_IsJumping, true);
        animator->SetBool(AnimatorHash::s_IsJumpBackward, true);
        std::weak_ptr<Engine::Animation::Animator> weakAnimator = animator;
        std::weak_ptr<Engine::Nav::NavMeshAgent> weakAgent = agent;
        // There is no wind-up delay here, so the parabola starts in the same update and the
        // routine is all that an abort has to stop.
        HostRoutines::Start(Game::Core::JumpUseCases::ParabolaJump(agent, ground, height->Value(), duration->Value(),
                                                           Engine::Action<>([weakAnimator, weakAgent, grounded, jumping] {
                                                               if (auto a = weakAnimator.lock()) {
                                                                   a->SetBool(AnimatorHash::s_IsJumpBackward, false);
                                                                   a->SetBool(AnimatorHash::s_IsJumping, false);
                                                               }
                                                               grounded->SetValue(true);
                                                               jumping->SetValue(false);
                                                               // HangAt switched the agent off for hanging; after
                                                               // landing the Imp needs it on to walk again.
                                                               if (auto a = weakAgent.lock()) a->SetEnabled(true);
                                                           })),
                    _routine);
    }
    return jumping->Value() ? State::RUNNING : State::SUCCESS;
}

// The mark is set even when no jump was under way, so the next update fails once in that case too.
// Only an Imp in mid-jump is dropped to the ground.
void JumpFromGripNode::OnAbort(IEntity& source) {
    const bool inAir = IsTrue(JumpAPI::GetIsJumping(source));
    HostRoutines::Stop(_routine);
    _isAborted = true;
    if (inAir) LetGoAfterAbort(source);
}

// --- The leap onto a reloading target and the jump back

namespace {

constexpr int PATH_RESOLUTION = 10;
constexpr float PATH_CAST_RADIUS = 0.1f;
constexpr float PATH_VERTICAL_OFFSET = 0.5f;

// Tests the arc with the same height the jump will use, so the path checked is the path flown.
// Only the "MainWall" layer can block it; obstacles on other layers are ignored.
bool IsLeapClear(Engine::Vector3 start, Engine::Vector3 end, float height) {
    return Game::Core::JumpUseCases::IsParabolaPathClearWithOffset(start, end, height, PATH_RESOLUTION, PATH_CAST_RADIUS,
                                                                   PATH_VERTICAL_OFFSET, Engine::LayerMask::GetMask({"MainWall"}));
}

} // namespace

// Leaps to the target once per run, with _isRunning as the latch. The latch separates a leap not
// yet started from one that has just landed, because IsJumping is down in both cases.
State JumpAttackToPlayerNode::OnUpdate(IEntity& source, float) {
    auto agent = AIAPI::GetNavMeshAgent(source);
    const auto target = TargetOf(source);
    auto targetTransform = target ? CoreAPI::GetTransform(*target) : nullptr;
    auto grounded = CoreAPI::GetIsGrounded(source);
    auto jumping = JumpAPI::GetIsJumping(source);
    auto height = JumpAPI::GetJumpHeight(source);
    auto duration = JumpAPI::GetJumpDuration(source);
    auto timer = JumpAPI::GetJumpAttackTimer(source);
    if (!agent || !targetTransform || !grounded || !jumping || !height || !duration || !timer) return State::FAILURE;
    if (_isAborted) {
        _isAborted = false;
        return State::FAILURE;
    }
    if (!_isRunning) {
        // The landing spot is the target's position at take-off, so a target that moves during the
        // flight can escape the leap.
        const Engine::Vector3 targetPosition = targetTransform->Position();
        const Engine::Vector3 start = agent->Transform()->Position();
        // Checked before any flag or timer is touched, so a blocked leap fails without leaving
        // anything to undo.
        if (!IsLeapClear(start, targetPosition, height->Value())) {
            P::Log("Jump from player after is not clear");
            return State::FAILURE;
        }
        // The attack timer is given the length of the flight and restarted from zero, so a jump of
        // 0.8 seconds comes with a timer of 0.8 seconds.
        timer->SetDuration(duration->Value());
        timer->ResetAndStart();
        // Both flags are set before the routine starts, because its callback reverses them. Set
        // afterwards, they could overwrite the result of a jump that had already ended.
        grounded->SetValue(false);
        jumping->SetValue(true);
        _isRunning = true;
        P::Log("Jump to player while he is reloading");
        HostRoutines::Start(Game::Core::JumpUseCases::ParabolaJump(agent, targetPosition, height->Value(), duration->Value(),
                                                           Engine::Action<>([jumping, grounded] {
                                                               jumping->SetValue(false);
                                                               grounded->SetValue(true);
                                                           })),
                    _routine);
    }
    if (jumping->Value()) return State::RUNNING;
    // Opens the latch after landing so that the next run can leap again.
    _isRunning = false;
    return State::SUCCESS;
}

// Stops the leap and makes the next update fail once. The flag is read before the cleanup, which
// lowers it.
void JumpAttackToPlayerNode::OnAbort(IEntity& source) {
    const bool inAir = IsTrue(JumpAPI::GetIsJumping(source));
    HostRoutines::Stop(_routine);
    _isAborted = true;
    _isRunning = false; // the next run starts a new leap instead of waiting on a stopped one
    if (inAir) LetGoAfterAbort(source);
}

// Jumps away from the target along x, after a wind-up delay. As in the leap, _isRunning guards the
// start and IsJumping tells when the landing has happened.
State JumpFromPlayerAfterAttackNode::OnUpdate(IEntity& source, float) {
    auto agent = AIAPI::GetNavMeshAgent(source);
    const auto target = TargetOf(source);
    auto targetTransform = target ? CoreAPI::GetTransform(*target) : nullptr;
    auto grounded = CoreAPI::GetIsGrounded(source);
    auto jumping = JumpAPI::GetIsJumping(source);
    auto height = JumpAPI::GetJumpHeight(source);
    auto duration = JumpAPI::GetJumpDuration(source);
    auto distance = JumpAPI::GetJumpDistance(source);
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(source);
    auto transform = CoreAPI::GetTransform(source);
    if (!agent || !targetTransform || !grounded || !jumping || !height || !duration || !distance || !animator || !transform)
        return State::FAILURE;
    if (_isAborted) {
        _isAborted = false;
        return State::FAILURE;
    }
    if (!_isRunning) {
        const Engine::Vector3 position = transform->Position();
        // Picks the side the Imp is already on. With the Imp at x 4 and the target at x 1 the
        // difference is 3, so it jumps right, and a jump distance of 3 aims for x 7. At equal x it
        // jumps left.
        const Engine::Vector3 direction = position.x - targetTransform->Position().x > 0.0f ? Engine::Vector3::Right()
                                                                                              : Engine::Vector3::Left();
        Engine::Vector3 landing;
        // Having nowhere to land counts as SUCCESS, so the jump back is simply skipped. A landing
        // place behind a wall is FAILURE instead.
        if (!Game::Core::JumpUseCases::TryGetJumpPosition(position + direction * distance->Value(), agent->AreaMask(), landing))
            return State::SUCCESS;
        if (!IsLeapClear(position, landing, height->Value())) {
            P::Log("Jump from player after is not clear");
            return State::FAILURE;
        }
        P::Log("Jump from player after reloading jump attack");
        animator->SetBool(AnimatorHash::s_IsJumpBackward, true);
        animator->SetBool(AnimatorHash::s_IsJumping, true);
        // Raised ahead of the delay so that updates during the wind-up report RUNNING instead of
        // taking the jump for finished.
        jumping->SetValue(true);
        grounded->SetValue(false);
        _isRunning = true;
        const float jumpHeight = height->Value();
        const float jumpDuration = duration->Value();
        std::weak_ptr<Engine::Nav::NavMeshAgent> weakAgent = agent;
        std::weak_ptr<Engine::Animation::Animator> weakAnimator = animator;
        // The landing position, height and duration are captured by value, so the flight uses the
        // arc that was checked above even though it starts later.
        _tween = Modules::Extensions::TweenUseCases::Timer(_jumpDelay)
                     .SetLink(agent->GameObject())
                     .OnComplete(Engine::Action<>([this, weakAgent, weakAnimator, landing, jumpHeight, jumpDuration, jumping, grounded] {
                         auto liveAgent = weakAgent.lock();
                         if (!liveAgent) return;
                         HostRoutines::Start(Game::Core::JumpUseCases::ParabolaJump(
                                         liveAgent, landing, jumpHeight, jumpDuration, Engine::Action<>([weakAnimator, jumping, grounded] {
                                             jumping->SetValue(false);
                                             grounded->SetValue(true);
                                             if (auto a = weakAnimator.lock()) {
                                                 a->SetBool(AnimatorHash::s_IsJumpBackward, false);
                                                 a->SetBool(AnimatorHash::s_IsJumping, false);
                                             }
                                         })),
                                     _routine);
                     }));
    }
    if (jumping->Value()) return State::RUNNING;
    _isRunning = false;
    return State::SUCCESS;
}

// Lowers the latch, which this node's OnAbort leaves alone, so that a later run can start a new
// jump.
void JumpFromPlayerAfterAttackNode::OnDisable(IEntity&) { _isRunning = false; }

void JumpFromPlayerAfterAttackNode::OnAbort(IEntity& source) {
    const bool inAir = IsTrue(JumpAPI::GetIsJumping(source));
    HostRoutines::Stop(_routine);
    // An abort can come during the delay, when no parabola exists yet; without the Kill the timer
    // would still launch the jump.
    _tween.Kill();
    _isAborted = true;
    if (inAir) LetGoAfterAbort(source);
}

// --- Shooting

State ImpRangeAttackNode::OnUpdate(IEntity& source, float) {
    // Hands the permission, the action and a label to the shared helper, whose state becomes the
    // node's result.
    return HaltAndRequest(source, WeaponAPI::GetCanShoot(source), WeaponAPI::GetShootAction(source), "Shoot");
}

State RangeAttackWaitingNode::OnUpdate(IEntity& source, float) {
    auto timer = WeaponAPI::GetRangeAttackTimer(source);
    if (!timer) return State::FAILURE;
    // Waits only while the timer plays. A timer that has completed or was never started gives
    // SUCCESS, so whatever starts it has to run before this node.
    return timer->IsPlaying() ? State::RUNNING : State::SUCCESS;
}

void RangeAttackWaitingNode::OnAbort(IEntity& source) {
    // Stops the timer along with the wait, so it doesn't go on playing after the node has been
    // aborted.
    if (auto timer = WeaponAPI::GetRangeAttackTimer(source)) timer->Stop();
}

// --- Tests of the target

namespace {

// Follows the chain from target to current weapon to its reload flag. A gap anywhere, such as a
// target without a weapon, counts as not reloading.
bool IsTargetReloading(const IEntity& source) {
    const auto target = TargetOf(source);
    auto weaponValue = target ? WeaponAPI::GetWeapon(*target) : nullptr;
    const auto weapon = weaponValue ? weaponValue->Value() : nullptr;
    auto reloading = weapon ? WeaponAPI::GetIsReloading(*weapon) : nullptr;
    return IsTrue(reloading);
}

// The target entity when the source has it and the distance value; else null.
EntityPtr TargetWith(const IEntity& source, const std::shared_ptr<Corvel::Elements::IReactiveVariable<float>>& distance) {
    // Folding the distance check into the target lookup lets callers test one pointer and then
    // read the distance without a second null check.
    return distance ? TargetOf(source) : nullptr;
}

} // namespace

State IsTargetReloadingNode::OnUpdate(IEntity& source, float) {
    return IsTargetReloading(source) ? State::SUCCESS : State::FAILURE;
}

// The null test comes first, so a missing entity gives false and is never dereferenced.
bool IsTargetReloading_Predicate::Invoke(EntityPtr entity) const { return entity && IsTargetReloading(*entity); }

State DistanceLessMinFollowDistanceNode::OnUpdate(IEntity& source, float) {
    auto distance = AIAPI::GetMinFollowDistance(source);
    const auto target = TargetWith(source, distance);
    if (!target) return State::FAILURE;
    const float limit = distance->Value();
    return MovementUseCases::GetSqrDistance(source, *target) < limit * limit ? State::SUCCESS : State::FAILURE;
}

// Looks at x alone, so a target 1 away in x but 6 away in z still counts as near when the minimum
// is 2.
State DistanceXLessMinFollowDistanceNode::OnUpdate(IEntity& source, float) {
    auto distance = AIAPI::GetMinFollowDistance(source);
    const auto target = TargetWith(source, distance);
    if (!target) return State::FAILURE;
    return MovementUseCases::GetDistanceX(source, *target) < distance->Value() ? State::SUCCESS : State::FAILURE;
}

State DistanceXZMoreMaxFollowDistanceNode::OnUpdate(IEntity& source, float) {
    auto distance = AIAPI::GetMaxFollowDistance(source);
    const auto target = TargetWith(source, distance);
    if (!target) return State::FAILURE;
    const float limit = distance->Value();
    // Each axis is tested by itself, not the straight distance. With a maximum of 7, a target 6
    // away in both x and z isn't far, although it is about 8.5 away in a straight line.
    const bool far = MovementUseCases::GetDistanceX(source, *target) > limit || MovementUseCases::GetDistanceZ(source, *target) > limit;
    return far ? State::SUCCESS : State::FAILURE;
}

// --- Predicates and conditions

bool IsGrip_Predicate::Invoke(EntityPtr entity) const {
    auto isGrip = entity ? GripAPI::GetIsGrip(*entity) : nullptr;
    // The inequality does the negation: with isInverted set, a false IsGrip yields true. An entity
    // without the value gives false in either setting.
    return isGrip && isGrip->Value() != _isInverted;
}

bool IsPushingPredicate::Invoke(EntityPtr entity) const {
    return Corvel::Objects::MeleeAPI::GetIsPushing(*entity)->Value() != _isInverted;
}

bool CanJumpAttack_Predicate::Invoke(EntityPtr entity) const {
    // A missing entity or a missing value means the jump attack isn't allowed.
    auto canJump = entity ? JumpAPI::GetCanJumpAttack(*entity) : nullptr;
    return canJump && canJump->Value();
}

MeleeAttackReloadCondition::Callback MeleeAttackReloadCondition::Create(IEntity& entity) const {
    // The timer is looked up once, when the callback is created, so it must be on the entity by
    // then. MeleeAttackReloadBehaviour restarts it after each completed attack, which makes the
    // condition false until the reload is over.
    return Callback([timer = Corvel::Objects::MeleeAPI::GetMeleeAttackReloadTimer(entity)] { return timer->IsCompleted(); });
}

NotGripReloadCondition::Callback NotGripReloadCondition::Create(IEntity& entity) const {
    // Bound to its timer at creation in the same way, so the grip reload timer has to be installed
    // before the condition is created.
    return Callback([timer = GripAPI::GetGripReloadTimer(entity)] { return timer->IsCompleted(); });
}

IsGrip_Condition::Callback IsGrip_Condition::Create(IEntity& entity) const {
    // Here the entity is captured and IsGrip is looked up on every call, while the inversion is
    // copied at creation. The entity must outlive the callback and hold IsGrip whenever it is
    // called.
    return Callback([e = &entity, inverted = _isInverted] { return GripAPI::GetIsGrip(*e)->Value() != inverted; });
}

NotMovingCondition::Callback NotMovingCondition::Create(IEntity& entity) const {
    return Callback([e = &entity] { return !CoreAPI::GetIsMoving(*e)->Value(); });
}

ShootDistanceLessTargetDistance::Callback ShootDistanceLessTargetDistance::Create(IEntity& entity) const {
    return Callback([e = &entity] {
        // The result is true when the target is nearer than the shoot distance, whatever the name
        // suggests. With a distance of 5 the bound is 25: a target 4 away gives 16 and passes, one
        // 6 away gives 36 and doesn't. Without a target the answer is false.
        const float limit = WeaponAPI::GetShootDistance(*e)->Value();
        const auto target = TargetOf(*e);
        return target && MovementUseCases::GetSqrDistance(*e, *target) < limit * limit;
    });
}

// --- Factories

NodePtr CanGripNode_Asset::Create(const std::string& name) const { return std::make_shared<CanGripNode>(name); }
// Every Create call makes a new node, so run state such as latches, routines and timers is never
// shared between nodes made from the same asset.
NodePtr FindGripPointNode_Asset::Create(const std::string& name) const { return std::make_shared<FindGripPointNode>(name); }
NodePtr JumpToGripPointNode_Asset::Create(const std::string& name) const {
    // The delay and transition time are passed in when the node is built, so a node keeps the
    // asset's settings from that moment.
    return std::make_shared<JumpToGripPointNode>(name, _jumpDelay, _transitionTime);
}
NodePtr JumpFromGripNode_Asset::Create(const std::string& name) const { return std::make_shared<JumpFromGripNode>(name); }
NodePtr JumpAttackToPlayerNode_Asset::Create(const std::string& name) const { return std::make_shared<JumpAttackToPlayerNode>(name); }
NodePtr JumpFromPlayerAfterAttackNode_Asset::Create(const std::string& name) const {
    return std::make_shared<JumpFromPlayerAfterAttackNode>(name, _jumpDelay);
}
NodePtr ImpRangeAttackNode_Asset::Create(const std::string& name) const { return std::make_shared<ImpRangeAttackNode>(name); }
NodePtr RangeAttackWaitingNode_Asset::Create(const std::string& name) const { return std::make_shared<RangeAttackWaitingNode>(name); }
NodePtr IsTargetReloadingNode_Asset::Create(const std::string& name) const { return std::make_shared<IsTargetReloadingNode>(name); }
NodePtr DistanceLessMinFollowDistanceNode_Asset::Create(const std::string& name) const {
    return std::make_shared<DistanceLessMinFollowDistanceNode>(name);
}
NodePtr DistanceXLessMinFollowDistanceNode_Asset::Create(const std::string& name) const {
    return std::make_shared<DistanceXLessMinFollowDistanceNode>(name);
}
NodePtr DistanceXMoreMaxFollowDistanceNode_Asset::Create(const std::string& name) const {
    // This asset creates the node that tests both x and z, although its own name mentions x alone.
    return std::make_shared<DistanceXZMoreMaxFollowDistanceNode>(name);
}

// The assets are registered, not the nodes, since nodes come only from the factories above.
// Predicates and conditions have no separate asset type and are registered directly.
static const Engine::TypeRegistration<CanGripNode_Asset> s_canGrip{"Game::Gameplay::CanGripNode_Asset"};
static const Engine::TypeRegistration<FindGripPointNode_Asset> s_findGrip{"Game::Gameplay::FindGripPointNode_Asset"};
static const Engine::TypeRegistration<JumpToGripPointNode_Asset> s_jumpToGrip{"Game::Gameplay::JumpToGripPointNode_Asset"};
static const Engine::TypeRegistration<JumpFromGripNode_Asset> s_jumpFromGrip{"Game::Gameplay::JumpFromGripNode_Asset"};
static const Engine::TypeRegistration<JumpAttackToPlayerNode_Asset> s_leap{"Game::Gameplay::JumpAttackToPlayerNode_Asset"};
static const Engine::TypeRegistration<JumpFromPlayerAfterAttackNode_Asset> s_jumpBack{
    "Game::Gameplay::JumpFromPlayerAfterAttackNode_Asset"};
static const Engine::TypeRegistration<ImpRangeAttackNode_Asset> s_rangeAttack{"Game::Gameplay::ImpRangeAttackNode_Asset"};
static const Engine::TypeRegistration<RangeAttackWaitingNode_Asset> s_rangeWaiting{"Game::Gameplay::RangeAttackWaitingNode_Asset"};
static const Engine::TypeRegistration<IsTargetReloadingNode_Asset> s_reloadingNode{"Game::Gameplay::IsTargetReloadingNode_Asset"};
static const Engine::TypeRegistration<DistanceLessMinFollowDistanceNode_Asset> s_lessMin{
    "Game::Gameplay::DistanceLessMinFollowDistanceNode_Asset"};
static const Engine::TypeRegistration<DistanceXLessMinFollowDistanceNode_Asset> s_xLessMin{
    "Game::Gameplay::DistanceXLessMinFollowDistanceNode_Asset"};
static const Engine::TypeRegistration<DistanceXMoreMaxFollowDistanceNode_Asset> s_xzMoreMax{
    "Game::Gameplay::DistanceXMoreMaxFollowDistanceNode_Asset"};
static const Engine::TypeRegistration<IsGrip_Predicate> s_isGripPredicate{"Game::Gameplay::IsGrip_Predicate"};
static const Engine::TypeRegistration<IsPushingPredicate> s_isPushing{"Game::Gameplay::IsPushingPredicate"};
static const Engine::TypeRegistration<CanJumpAttack_Predicate> s_canJumpAttack{"Game::Gameplay::CanJumpAttack_Predicate"};
static const Engine::TypeRegistration<IsTargetReloading_Predicate> s_reloading{"Game::Gameplay::IsTargetReloading_Predicate"};
static const Engine::TypeRegistration<MeleeAttackReloadCondition> s_meleeReload{"Game::Gameplay::MeleeAttackReloadCondition"};
static const Engine::TypeRegistration<NotGripReloadCondition> s_gripReload{"Game::Gameplay::NotGripReloadCondition"};
static const Engine::TypeRegistration<IsGrip_Condition> s_isGripCondition{"Game::Gameplay::IsGrip_Condition"};
static const Engine::TypeRegistration<NotMovingCondition> s_notMoving{"Game::Gameplay::NotMovingCondition"};
static const Engine::TypeRegistration<ShootDistanceLessTargetDistance> s_shootDistance{
    "Game::Gameplay::ShootDistanceLessTargetDistance"};

} // namespace Game::Gameplay
