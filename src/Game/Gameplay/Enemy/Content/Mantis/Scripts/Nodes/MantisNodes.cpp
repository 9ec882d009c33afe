/*
 * Implements the behaviour tree steps and conditions of the Mantis: the sky attack, the melee
 * strike, the yes-or-no tests and the movement steps. Nodes look their values up on the entity at
 * each update and hand work to one another through those values. SkyJumpAttackNode raises the
 * body, sets the flying flag and starts the hang timer; SkyAttackNode waits for that timer, dives
 * and marks the entity grounded again. Timed work runs in tweens and routines outside the update,
 * so an abort has to stop both before the body is brought down. The end of the file creates the
 * nodes from their assets and registers the types.
 */
#include <array>
#include <cstddef>
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyFall.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/HostRoutines.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/AgentMeleeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/AgentMeleeAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackInAreaNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackInAreaNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackInArea_Condition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanMeleeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanMeleeAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceMoreMeleeDistanceAttack.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceMoreMeleeDistanceAttack_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceXLessJumpAttackDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceXLessJumpAttackDistanceNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceXLessJumpDistance_Condition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentFromTargetNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentFromTargetNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentFromTargetWithTargetDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentFromTargetWithTargetDistanceNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentToTargetNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentToTargetNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/StopAgentNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyJumpAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyJumpAttackNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/StopAgentNode_Asset.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Movement/JumpUseCases.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::JumpAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::VisualAPI;
using Engine::Vector3;
using NodePtr = Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr;
using State = Corvel::Extensions::EntityBehaviourNode::State;
using namespace EnemyValues;

namespace {

constexpr float RETREAT_CAST_RADIUS = 0.2f;
// Room for the hits of one cast. The nearest one is searched for by hand, so the order in which
// hits are reported does not matter.
constexpr std::size_t RETREAT_CAST_HITS = 8;

// Falls back to a default Vector3 when the entity has no transform, so callers for whom that would
// give a false answer test the transform first.
Vector3 PositionOf(const IEntity& entity) {
    const auto transform = CoreAPI::GetTransform(entity);
    return transform ? transform->Position() : Vector3{};
}

// The values a movement step needs, read once; `ok` is false when one is missing.
struct MoveValues {
    // ReadMoveValues fills this struct by position, so the order of these three members must match
    // the order of its initializers.
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    EntityPtr target;
    std::shared_ptr<Corvel::Elements::AndExpression<>> canMove;
    bool ok = false;
};

MoveValues ReadMoveValues(const IEntity& source) {
    MoveValues values{AIAPI::GetNavMeshAgent(source), TargetOf(source), CoreAPI::GetCanMove(source)};
    // This tells only that the values exist. Whether the enemy may move now is a separate
    // question, which callers put to canMove->Value().
    values.ok = values.agent && values.target && values.canMove;
    return values;
}

// One retreat step's destination: where a small sphere cast away from the target meets the
// movement surface within the agent's travel of one frame, else one metre away. False when a
// value is missing or the enemy may not move.
bool RetreatDestination(const IEntity& source, const MoveValues& values, Vector3& destination) {
    const auto surface = CoreAPI::GetMovementSurface(source);
    // Testing values.ok first matters: canMove is dereferenced at the end of this same condition
    // and may be null when ok is false.
    if (!values.ok || !surface || !CoreAPI::GetTransform(source) || !values.canMove->Value()) return false;
    const Vector3 position = PositionOf(source);
    // A direction of length one, so adding it to the position gives the one metre fallback. An
    // enemy at (4, 0, 0) with its target at (1, 0, 0) gets (1, 0, 0) and, with nothing hit, the
    // destination (5, 0, 0).
    const Vector3 away = (position - PositionOf(*values.target)).Normalized();
    // Speed times frame time is the length of the cast. At speed 3 and a frame of 0.02 seconds the
    // sphere is swept only 0.06 metres, so the surface is looked for just ahead of the body.
    const float travel = values.agent->Speed() * Engine::Time::DeltaTime();
    // The sphere starts in the ground the enemy stands on; a cast reports what it starts in at
    // distance 0, so only hits further along count.
    std::array<Engine::Physics::RaycastHit, RETREAT_CAST_HITS> hits;
    const int count = Engine::Physics::SphereCastAll(position, RETREAT_CAST_RADIUS, away, hits, travel, surface->Value().value);
    const Engine::Physics::RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i)
        if (hits[i].distance > 0.0f && (!nearest || hits[i].distance < nearest->distance)) nearest = &hits[i];
    destination = nearest ? nearest->point : position + away;
    return true;
}

// Reads the transform without a null test, so the entity must have one. The position is taken anew
// on each call and the answer follows the enemy as it moves.
bool IsInOpenArea(const IEntity& source) {
    return Game::Core::NavMeshUseCases::IsPointInAreaMask(CoreAPI::GetTransform(source)->Position(),
                                                          Game::Core::NavMeshUseCases::GetAreaMask("OpenArea"));
}

// The comparison is strict: a target at exactly the given distance does not count as nearer. The
// node and the condition below share this function, so both draw the line at the same place.
bool IsNearerAlongX(const IEntity& source, const IEntity& target, float distance) {
    return Game::Core::Player::MovementUseCases::GetDistanceX(source, target) < distance;
}

// An aborted rise or dive leaves no flag half set; a living Mantis comes down to where it rose
// from with its agent on (a dead one is its death fall's).
void ComeDownAfterAbort(IEntity& source) {
    SetIfAny(JumpAPI::GetIsJumping(source), false);
    // Clearing the flying flag also keeps SkyAttackNode from starting a dive later on, since that
    // flag is what triggers it.
    SetIfAny(JumpAPI::GetIsFlying(source), false);
    const auto dead = Corvel::Objects::LifeAPI::GetIsDead(source);
    // The flags are cleared before this exit, so a dead Mantis loses them too, but its body is not
    // given a second fall that would compete with the one belonging to its death.
    if (dead && dead->Value()) return;
    const auto last = JumpAPI::GetLastJumpPosition(source);
    // The remembered take-off point is preferred; the general fall destination serves only when
    // the entity holds no such value.
    EnemyFall::FallWithAgent(source, last ? last->Value() : EnemyFall::Destination(source));
}

// Lifts the stopped state before giving the destination, so an agent that was halted earlier sets
// off again. Callers make sure beforehand that the agent is enabled.
void Steer(Engine::Nav::NavMeshAgent& agent, Vector3 destination) {
    agent.SetIsStopped(false);
    agent.SetDestination(destination);
}

} // namespace

// --- Sky attack

State SkyJumpAttackNode::OnUpdate(IEntity& source, float) {
    const auto duration = JumpAPI::GetJumpDuration(source);
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto grounded = CoreAPI::GetIsGrounded(source);
    const auto jumping = JumpAPI::GetIsJumping(source);
    const auto height = JumpAPI::GetJumpHeight(source);
    const auto flying = JumpAPI::GetIsFlying(source);
    const auto prepare = JumpAPI::GetJumpAttackPrepareTimer(source);
    const auto last = JumpAPI::GetLastJumpPosition(source);
    if (!duration || !agent || !grounded || !jumping || !height || !flying || !prepare || !last) {
        P::Log("Sky jump attack node failure");
        return State::FAILURE;
    }
    // An abort is reported once: the first update after it fails and clears the mark, and the
    // update after that may begin a new jump.
    if (_isAborted) {
        _isAborted = false;
        P::Log("Return failure");
        return State::FAILURE;
    }
    if (grounded->Value()) {
        const Vector3 position = PositionOf(source);
        // Sending the agent to where it already stands ends its current walk, so it does not carry
        // on during the delay before the rise.
        if (agent->Enabled()) agent->SetDestination(position);
        // The top lies straight above the take-off point. From (2, 0, 5) with a height of 10 it is
        // (2, 10, 5).
        const Vector3 top = position + Vector3{0, 1, 0} * height->Value();
        const float rise = duration->Value();
        // Must change in the same update that starts the jump. While it stayed true, each further
        // update would enter this block again and start another delay.
        grounded->SetValue(false);
        jumping->SetValue(true);
        // Remembered for ComeDownAfterAbort, which brings the body back to this point if the
        // attack is broken off.
        last->SetValue(position);
        // Held weakly, so the waiting callbacks do not keep the agent alive. Each one locks the
        // pointer again before touching the agent and leaves it alone if it is gone.
        std::weak_ptr<Engine::Nav::NavMeshAgent> weakAgent = agent;
        _tween = Modules::Extensions::TweenUseCases::Timer(_jumpDelay).SetLink(agent->GameObject()).OnComplete(
            Engine::Action<>([this, weakAgent, top, rise, flying, jumping, prepare] {
                auto liveAgent = weakAgent.lock();
                if (!liveAgent) return;
                HostRoutines::Start(Game::Core::JumpUseCases::LinearMove(liveAgent, top, rise, Engine::Action<>([weakAgent, top, flying, jumping, prepare] {
                                                                             // The move hands the agent back on, which stands the
                                                                             // body on the mesh below; in the sky it is off.
                                                                             if (auto a = weakAgent.lock()) {
                                                                                 a->SetEnabled(false);
                                                                                 a->Transform()->SetPosition(top);
                                                                             }
                                                                             flying->SetValue(true);
                                                                             jumping->SetValue(false);
                                                                             // Starts the hang. SkyAttackNode holds back only
                                                                             // while this timer is playing, so without the start
                                                                             // the dive would follow the rise at once.
                                                                             prepare->ResetAndStart();
                                                                         })),
                                    _routine);
            }));
    }
    // On the update that starts the jump the flag has just been set, so the result is RUNNING. A
    // Mantis already hanging in the sky is neither grounded nor jumping and gets SUCCESS without a
    // new rise.
    return jumping->Value() ? State::RUNNING : State::SUCCESS;
}

void SkyJumpAttackNode::OnAbort(IEntity& source) {
    // Both stages have to be stopped: the routine if the rise is under way, the tween if the delay
    // is still running. This comes before the fall, or the rise would go on moving the body
    // against it.
    HostRoutines::Stop(_routine);
    _tween.Kill();
    _isAborted = true;
    ComeDownAfterAbort(source);
}

// Waits out the hang, starts the dive once and then waits for the landing and the jump-attack
// timer. The values are fetched and tested on every update, so losing one of them turns the result
// into FAILURE.
State SkyAttackNode::OnUpdate(IEntity& source, float) {
    const auto duration = JumpAPI::GetJumpDuration(source);
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto target = TargetOf(source);
    const auto grounded = CoreAPI::GetIsGrounded(source);
    const auto jumping = JumpAPI::GetIsJumping(source);
    const auto flying = JumpAPI::GetIsFlying(source);
    const auto prepare = JumpAPI::GetJumpAttackPrepareTimer(source);
    const auto animator = VisualAPI::GetAnimator(source);
    const auto delay = JumpAPI::GetJumpAttackDelay(source);
    const auto attackTimer = JumpAPI::GetJumpAttackTimer(source);
    if (!duration || !agent || !target || !grounded || !jumping || !flying || !prepare || !animator || !delay || !attackTimer)
        return State::FAILURE;
    if (prepare->IsPlaying()) return State::RUNNING;
    // True only between the end of the rise and this point. Clearing it at once makes the block
    // run a single time per hang, however many updates the dive takes.
    if (flying->Value()) {
        P::Log("Attack player from sky");
        flying->SetValue(false);
        jumping->SetValue(true);
        const float dive = duration->Value();
        // The landing point is settled here, before the delay. A target that moves during the
        // delay or the dive is not tracked, which gives it the chance to get away from the spot.
        Vector3 landing = PositionOf(*target);
        const int openArea = Game::Core::NavMeshUseCases::GetAreaMask("OpenArea");
        // The same area is needed in two forms: the point test takes a mask, while the border
        // search takes the area's index. They are not interchangeable.
        const int openAreaIndex = Engine::Nav::NavMesh::GetAreaFromName("OpenArea");
        const int surface = Engine::LayerMask::GetMask({"Default", "MainWall"});
        if (!Game::Core::NavMeshUseCases::IsPointInAreaMask(landing, openArea)) {
            P::Log("Position is not in open area mask");
            Vector3 border;
            // Looks for a landing point on the area's border between the agent and the target. If
            // none is found, landing keeps the target's own position and the dive goes there.
            if (Game::Core::NavMeshUseCases::GetGroundClosetPointInDifferentBorders(agent->Transform()->Position(), landing, openAreaIndex,
                                                                                   border, surface)) {
                P::Log("Find closet to ground point");
                landing = border;
            } else {
                P::Log("Didn't find closet to ground point");
            }
        }
        P::Log("Start jump attack delay");
        const float attackLead = _attackAnimationDuration;
        std::weak_ptr<Engine::Nav::NavMeshAgent> weakAgent = agent;
        std::weak_ptr<Engine::Animation::Animator> weakAnimator = animator;
        // The stored tween is first this delay and later the animation timer set in its callback.
        // The second replaces the first only after the first has completed, so OnAbort always has
        // the pending one to kill.
        _tween = Modules::Extensions::TweenUseCases::Timer(delay->Value()).SetLink(agent->GameObject()).OnComplete(
            Engine::Action<>([this, weakAgent, weakAnimator, landing, dive, attackLead, grounded, jumping, attackTimer] {
                auto liveAgent = weakAgent.lock();
                if (!liveAgent) return;
                P::Log("Start jump attack");
                HostRoutines::Start(Game::Core::JumpUseCases::LinearMove(liveAgent, landing, dive, Engine::Action<>([grounded, jumping, attackTimer] {
                                                                             // Grounded is set and the attack timer restarted in
                                                                             // one callback, so no update sees a landed Mantis
                                                                             // together with the completed timer of an earlier
                                                                             // attack.
                                                                             grounded->SetValue(true);
                                                                             jumping->SetValue(false);
                                                                             attackTimer->ResetAndStart();
                                                                         })),
                                    _routine);
                // Counts from the start of the dive, so that the trigger comes attackLead seconds
                // before the landing. A dive of 1.5 seconds with a lead of 0.5 fires it after 1
                // second.
                _tween = Modules::Extensions::TweenUseCases::Timer(dive - attackLead)
                             .SetLink(liveAgent->GameObject())
                             .OnComplete(Engine::Action<>([weakAnimator] {
                                 if (auto a = weakAnimator.lock()) a->SetTrigger(Game::Core::AnimatorHash::s_JumpAttack);
                             }));
            }));
    }
    // Both halves are needed. The timer may still be completed from the last attack while the body
    // is in the air, and grounded alone would end the node before the time after the landing has
    // passed.
    return grounded->Value() && attackTimer->IsCompleted() ? State::SUCCESS : State::RUNNING;
}

void SkyAttackNode::OnAbort(IEntity& source) {
    HostRoutines::Stop(_routine);
    _tween.Kill();
    JumpAPI::GetJumpAttackTimer(source)->Stop();
    JumpAPI::GetJumpAttackPrepareTimer(source)->Stop();
    const auto grounded = CoreAPI::GetIsGrounded(source);
    // Only a body still in the air has to come down. An abort after the landing, while the attack
    // timer runs, leaves the Mantis where it stands.
    if (grounded && !grounded->Value()) ComeDownAfterAbort(source);
}

// --- Melee strike

State AgentMeleeAttackNode::OnUpdate(IEntity& source, float) {
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto timer = MeleeAPI::GetMeleeAttackTimer(source);
    const auto animator = VisualAPI::GetAnimator(source);
    const auto request = MeleeAPI::GetMeleeAttackAction(source);
    if (!agent || !timer || !animator || !request) return State::FAILURE;
    // The start happens once per strike; the flag then makes later updates go straight to the
    // timer test.
    if (!_isRunning) {
        if (agent->Enabled()) agent->SetDestination(PositionOf(source));
        P::Log("Melee attack aciton");
        // The restart is what makes the test below meaningful: a timer still completed from the
        // previous strike would end this one in the same update.
        timer->ResetAndStart();
        request->Invoke();
        animator->SetTrigger(Game::Core::AnimatorHash::s_MeleeAttack);
        _isRunning = true;
    }
    if (!timer->IsCompleted()) return State::RUNNING;
    _isRunning = false;
    return State::SUCCESS;
}

void AgentMeleeAttackNode::OnAbort(IEntity& source) {
    MeleeAPI::GetMeleeAttackTimer(source)->Stop();
    // Else the next run would skip the start and wait on the stopped timer.
    _isRunning = false;
}

// --- Tests

State CanMeleeAttackNode::OnUpdate(IEntity& source, float) {
    const auto can = MeleeAPI::GetCanMeleeAttack(source);
    // A missing value counts as a plain no, so the tree can go on to another branch.
    return can && can->Value() ? State::SUCCESS : State::FAILURE;
}

State DistanceMoreMeleeDistanceAttack::OnUpdate(IEntity& source, float) {
    const auto distance = MeleeAPI::GetMeleeAttackDistance(source);
    const auto target = TargetOf(source);
    if (!distance || !target || !CoreAPI::GetTransform(source)) return State::FAILURE;
    const float reach = distance->Value();
    // Compares squares, which gives the same answer without a square root. With a reach of 2 and
    // an offset of (1, 2, 0), 5 is greater than 4 and the result is SUCCESS; at exactly the reach
    // it is FAILURE.
    return (PositionOf(*target) - PositionOf(source)).SqrMagnitude() > reach * reach ? State::SUCCESS : State::FAILURE;
}

State CanJumpAttackNode::OnUpdate(IEntity& source, float) {
    const auto can = JumpAPI::GetCanJumpAttack(source);
    return can && can->Value() ? State::SUCCESS : State::FAILURE;
}

State CanJumpAttackInAreaNode::OnUpdate(IEntity& source, float) { return IsInOpenArea(source) ? State::SUCCESS : State::FAILURE; }

CanJumpAttackInArea_Condition::Callback CanJumpAttackInArea_Condition::Create(IEntity& entity) const {
    // Keeps a bare pointer to the entity, so the callback must not be called after the entity is
    // gone.
    return Callback([e = &entity] { return IsInOpenArea(*e); });
}

State DistanceXLessJumpAttackDistanceNode::OnUpdate(IEntity& source, float) {
    const auto distance = JumpAPI::GetJumpAttackDistance(source);
    const auto target = TargetOf(source);
    if (!distance || !target) return State::FAILURE;
    return IsNearerAlongX(source, *target, distance->Value()) ? State::SUCCESS : State::FAILURE;
}

DistanceXLessJumpDistance_Condition::Callback DistanceXLessJumpDistance_Condition::Create(IEntity& entity) const {
    // The two value objects are looked up once, here, and must exist by then. Their contents are
    // read at each call, so a new target or a changed distance takes effect, and having no target
    // gives false.
    return Callback([e = &entity, target = AIAPI::GetTargetEntity(entity), distance = JumpAPI::GetJumpAttackDistance(entity)] {
        const auto current = target->Value();
        return current && IsNearerAlongX(*e, *current, distance->Value());
    });
}

// --- Movement

State MoveAgentToTargetNode::OnUpdate(IEntity& source, float) {
    const auto values = ReadMoveValues(source);
    if (!values.ok || !values.canMove->Value() || !values.agent->Enabled()) return State::FAILURE;
    Steer(*values.agent, PositionOf(*values.target));
    return State::SUCCESS;
}

State MoveAgentFromTargetNode::OnUpdate(IEntity& source, float) {
    const auto values = ReadMoveValues(source);
    Vector3 destination;
    // RetreatDestination must stay first: it returns false when the agent is missing, and only
    // then is it certain that the agent can be asked whether it is enabled.
    if (!RetreatDestination(source, values, destination) || !values.agent->Enabled()) return State::FAILURE;
    Steer(*values.agent, destination);
    return State::SUCCESS;
}

State MoveAgentFromTargetWithTargetDistanceNode::OnUpdate(IEntity& source, float) {
    const auto followDistance = AIAPI::GetTargetFollowDistance(source);
    const auto values = ReadMoveValues(source);
    Vector3 destination;
    if (!followDistance || !RetreatDestination(source, values, destination)) return State::FAILURE;
    const Vector3 position = PositionOf(source);
    // Measured before the agent takes the new step, so the result describes the gap at the start
    // of this update.
    const float distance = Vector3::Distance(position, PositionOf(*values.target));
    // Unlike the plain retreat above, this one refuses a point the mesh offers no way to. The
    // agent then keeps whatever destination it had.
    if (!Game::Core::NavMeshUseCases::IsPointReachable(position, destination, Engine::Nav::NavMesh::ALL_AREAS) ||
        !values.agent->Enabled())
        return State::FAILURE;
    Steer(*values.agent, destination);
    // The step is ordered in both cases. With a follow distance of 6, a gap of 4 gives RUNNING and
    // a gap of 6 or more gives SUCCESS.
    return distance < followDistance->Value() ? State::RUNNING : State::SUCCESS;
}

State StopAgentNode::OnUpdate(IEntity& source, float) {
    const auto agent = AIAPI::GetNavMeshAgent(source);
    if (!agent) return State::FAILURE;
    // A disabled agent is given no destination, yet the node still succeeds; only a missing agent
    // fails.
    if (agent->Enabled()) agent->SetDestination(PositionOf(source));
    return State::SUCCESS;
}

// Each call builds a new node. That matters for nodes with state of their own, such as the running
// flag of a strike or the tween of a jump, which two trees must not share.
NodePtr AgentMeleeAttackNode_Asset::Create(const std::string& name) const { return std::make_shared<AgentMeleeAttackNode>(name); }
NodePtr CanMeleeAttackNode_Asset::Create(const std::string& name) const { return std::make_shared<CanMeleeAttackNode>(name); }
NodePtr DistanceMoreMeleeDistanceAttack_Asset::Create(const std::string& name) const {
    return std::make_shared<DistanceMoreMeleeDistanceAttack>(name);
}
NodePtr MoveAgentToTargetNode_Asset::Create(const std::string& name) const { return std::make_shared<MoveAgentToTargetNode>(name); }
NodePtr MoveAgentFromTargetNode_Asset::Create(const std::string& name) const { return std::make_shared<MoveAgentFromTargetNode>(name); }
NodePtr MoveAgentFromTargetWithTargetDistanceNode_Asset::Create(const std::string& name) const {
    return std::make_shared<MoveAgentFromTargetWithTargetDistanceNode>(name);
}
NodePtr CanJumpAttackNode_Asset::Create(const std::string& name) const { return std::make_shared<CanJumpAttackNode>(name); }
NodePtr CanJumpAttackInAreaNode_Asset::Create(const std::string& name) const { return std::make_shared<CanJumpAttackInAreaNode>(name); }
NodePtr DistanceXLessJumpAttackDistanceNode_Asset::Create(const std::string& name) const {
    return std::make_shared<DistanceXLessJumpAttackDistanceNode>(name);
}
// The delay is passed on when the node is created, so a later change to the asset does not reach
// nodes that already exist.
NodePtr SkyJumpAttackNode_Asset::Create(const std::string& name) const { return std::make_shared<SkyJumpAttackNode>(name, _jumpDelay); }
NodePtr SkyAttackNode_Asset::Create(const std::string& name) const {
    return std::make_shared<SkyAttackNode>(name, _attackAnimationDuration);
}
NodePtr StopAgentNode_Asset::Create(const std::string& name) const { return std::make_shared<StopAgentNode>(name); }

// These static objects register the types under their full names during static initialization.
// Nodes are registered through their assets, whereas the two conditions are registered directly
// because they have a Create of their own. A new node type needs both a Create above and an entry
// here.
static const Engine::TypeRegistration<AgentMeleeAttackNode_Asset> s_melee{"Game::Gameplay::AgentMeleeAttackNode_Asset"};
static const Engine::TypeRegistration<CanMeleeAttackNode_Asset> s_canMelee{"Game::Gameplay::CanMeleeAttackNode_Asset"};
static const Engine::TypeRegistration<DistanceMoreMeleeDistanceAttack_Asset> s_moreMelee{
    "Game::Gameplay::DistanceMoreMeleeDistanceAttack_Asset"};
static const Engine::TypeRegistration<MoveAgentToTargetNode_Asset> s_moveTo{"Game::Gameplay::MoveAgentToTargetNode_Asset"};
static const Engine::TypeRegistration<MoveAgentFromTargetNode_Asset> s_moveFrom{"Game::Gameplay::MoveAgentFromTargetNode_Asset"};
static const Engine::TypeRegistration<MoveAgentFromTargetWithTargetDistanceNode_Asset> s_retreat{
    "Game::Gameplay::MoveAgentFromTargetWithTargetDistanceNode_Asset"};
static const Engine::TypeRegistration<SkyJumpAttackNode_Asset> s_skyJump{"Game::Gameplay::SkyJumpAttackNode_Asset"};
static const Engine::TypeRegistration<SkyAttackNode_Asset> s_skyAttack{"Game::Gameplay::SkyAttackNode_Asset"};
static const Engine::TypeRegistration<StopAgentNode_Asset> s_stop{"Game::Gameplay::StopAgentNode_Asset"};
static const Engine::TypeRegistration<CanJumpAttackNode_Asset> s_canJump{"Game::Gameplay::CanJumpAttackNode_Asset"};
static const Engine::TypeRegistration<CanJumpAttackInAreaNode_Asset> s_inArea{"Game::Gameplay::CanJumpAttackInAreaNode_Asset"};
static const Engine::TypeRegistration<CanJumpAttackInArea_Condition> s_inAreaCondition{"Game::Gameplay::CanJumpAttackInArea_Condition"};
static const Engine::TypeRegistration<DistanceXLessJumpAttackDistanceNode_Asset> s_xLessJump{
    "Game::Gameplay::DistanceXLessJumpAttackDistanceNode_Asset"};
static const Engine::TypeRegistration<DistanceXLessJumpDistance_Condition> s_xLessJumpCondition{
    "Game::Gameplay::DistanceXLessJumpDistance_Condition"};

} // namespace Game::Gameplay
