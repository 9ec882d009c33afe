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
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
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
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/StopAgentNode_Asset.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Game/Utils/P.h"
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
constexpr std::size_t RETREAT_CAST_HITS = 8;

Vector3 PositionOf(const IEntity& entity) {
    const auto transform = CoreAPI::GetTransform(entity);
    return transform ? transform->Position() : Vector3{};
}

// The values a movement step needs, read once; `ok` is false when one is missing.
struct MoveValues {
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    EntityPtr target;
    std::shared_ptr<Corvel::Elements::AndExpression<>> canMove;
    bool ok = false;
};

MoveValues ReadMoveValues(const IEntity& source) {
    MoveValues values{AIAPI::GetNavMeshAgent(source), TargetOf(source), CoreAPI::GetCanMove(source)};
    values.ok = values.agent && values.target && values.canMove;
    return values;
}

// One retreat step's destination: where a small sphere cast away from the target meets the
// movement surface within the agent's travel of one frame, else one metre away. False when a
// value is missing or the enemy may not move.
bool RetreatDestination(const IEntity& source, const MoveValues& values, Vector3& destination) {
    const auto surface = CoreAPI::GetMovementSurface(source);
    if (!values.ok || !surface || !CoreAPI::GetTransform(source) || !values.canMove->Value()) return false;
    const Vector3 position = PositionOf(source);
    const Vector3 away = (position - PositionOf(*values.target)).Normalized();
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

bool IsInOpenArea(const IEntity& source) {
    return Game::Core::NavMeshUseCases::IsPointInAreaMask(CoreAPI::GetTransform(source)->Position(),
                                                          Game::Core::NavMeshUseCases::GetAreaMask("OpenArea"));
}

bool IsNearerAlongX(const IEntity& source, const IEntity& target, float distance) {
    return Game::Core::Player::MovementUseCases::GetDistanceX(source, target) < distance;
}

void Steer(Engine::Nav::NavMeshAgent& agent, Vector3 destination) {
    agent.SetIsStopped(false);
    agent.SetDestination(destination);
}

} // namespace

// --- Melee strike

State AgentMeleeAttackNode::OnUpdate(IEntity& source, float) {
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto timer = MeleeAPI::GetMeleeAttackTimer(source);
    const auto animator = VisualAPI::GetAnimator(source);
    const auto request = MeleeAPI::GetMeleeAttackAction(source);
    if (!agent || !timer || !animator || !request) return State::FAILURE;
    if (!_isRunning) {
        if (agent->Enabled()) agent->SetDestination(PositionOf(source));
        P::Log("Melee attack aciton");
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
    return can && can->Value() ? State::SUCCESS : State::FAILURE;
}

State DistanceMoreMeleeDistanceAttack::OnUpdate(IEntity& source, float) {
    const auto distance = MeleeAPI::GetMeleeAttackDistance(source);
    const auto target = TargetOf(source);
    if (!distance || !target || !CoreAPI::GetTransform(source)) return State::FAILURE;
    const float reach = distance->Value();
    return (PositionOf(*target) - PositionOf(source)).SqrMagnitude() > reach * reach ? State::SUCCESS : State::FAILURE;
}

State CanJumpAttackNode::OnUpdate(IEntity& source, float) {
    const auto can = JumpAPI::GetCanJumpAttack(source);
    return can && can->Value() ? State::SUCCESS : State::FAILURE;
}

State CanJumpAttackInAreaNode::OnUpdate(IEntity& source, float) { return IsInOpenArea(source) ? State::SUCCESS : State::FAILURE; }

CanJumpAttackInArea_Condition::Callback CanJumpAttackInArea_Condition::Create(IEntity& entity) const {
    return Callback([e = &entity] { return IsInOpenArea(*e); });
}

State DistanceXLessJumpAttackDistanceNode::OnUpdate(IEntity& source, float) {
    const auto distance = JumpAPI::GetJumpAttackDistance(source);
    const auto target = TargetOf(source);
    if (!distance || !target) return State::FAILURE;
    return IsNearerAlongX(source, *target, distance->Value()) ? State::SUCCESS : State::FAILURE;
}

DistanceXLessJumpDistance_Condition::Callback DistanceXLessJumpDistance_Condition::Create(IEntity& entity) const {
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
    const float distance = Vector3::Distance(position, PositionOf(*values.target));
    if (!Game::Core::NavMeshUseCases::IsPointReachable(position, destination, Engine::Nav::NavMesh::ALL_AREAS) ||
        !values.agent->Enabled())
        return State::FAILURE;
    Steer(*values.agent, destination);
    return distance < followDistance->Value() ? State::RUNNING : State::SUCCESS;
}

State StopAgentNode::OnUpdate(IEntity& source, float) {
    const auto agent = AIAPI::GetNavMeshAgent(source);
    if (!agent) return State::FAILURE;
    if (agent->Enabled()) agent->SetDestination(PositionOf(source));
    return State::SUCCESS;
}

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
NodePtr StopAgentNode_Asset::Create(const std::string& name) const { return std::make_shared<StopAgentNode>(name); }

static const Engine::TypeRegistration<AgentMeleeAttackNode_Asset> s_melee{"Game::Gameplay::AgentMeleeAttackNode_Asset"};
static const Engine::TypeRegistration<CanMeleeAttackNode_Asset> s_canMelee{"Game::Gameplay::CanMeleeAttackNode_Asset"};
static const Engine::TypeRegistration<DistanceMoreMeleeDistanceAttack_Asset> s_moreMelee{
    "Game::Gameplay::DistanceMoreMeleeDistanceAttack_Asset"};
static const Engine::TypeRegistration<MoveAgentToTargetNode_Asset> s_moveTo{"Game::Gameplay::MoveAgentToTargetNode_Asset"};
static const Engine::TypeRegistration<MoveAgentFromTargetNode_Asset> s_moveFrom{"Game::Gameplay::MoveAgentFromTargetNode_Asset"};
static const Engine::TypeRegistration<MoveAgentFromTargetWithTargetDistanceNode_Asset> s_retreat{
    "Game::Gameplay::MoveAgentFromTargetWithTargetDistanceNode_Asset"};
static const Engine::TypeRegistration<StopAgentNode_Asset> s_stop{"Game::Gameplay::StopAgentNode_Asset"};
static const Engine::TypeRegistration<CanJumpAttackNode_Asset> s_canJump{"Game::Gameplay::CanJumpAttackNode_Asset"};
static const Engine::TypeRegistration<CanJumpAttackInAreaNode_Asset> s_inArea{"Game::Gameplay::CanJumpAttackInAreaNode_Asset"};
static const Engine::TypeRegistration<CanJumpAttackInArea_Condition> s_inAreaCondition{"Game::Gameplay::CanJumpAttackInArea_Condition"};
static const Engine::TypeRegistration<DistanceXLessJumpAttackDistanceNode_Asset> s_xLessJump{
    "Game::Gameplay::DistanceXLessJumpAttackDistanceNode_Asset"};
static const Engine::TypeRegistration<DistanceXLessJumpDistance_Condition> s_xLessJumpCondition{
    "Game::Gameplay::DistanceXLessJumpDistance_Condition"};

} // namespace Game::Gameplay
