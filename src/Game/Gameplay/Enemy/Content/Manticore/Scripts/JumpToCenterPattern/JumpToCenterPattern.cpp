/*
 * Supplies the parts of the boss's centre pattern: the jump to the middle of the arena, a timed
 * shooting step and the multi-shot itself. The shooting node only raises the range attack request
 * on the entity. ManticoreMultipleRangeAttackBehaviour listens to that request, starts the shoot
 * animation if its own timer allows it, and fires when the animator event arrives. The node
 * therefore decides how long the boss attacks, and the behaviour how often.
 */
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/RangeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossPointsService.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/JumpToCenterNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/JumpToCenterNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/ManticoreMultipleRangeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/TimeAgentRangeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/TimeAgentRangeAttackNode_Asset.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Weapon/PhysicsShootUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/Extensions/RandomUseCases.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::RangeAPI;
using NodePtr = Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr;
using State = Corvel::Extensions::EntityBehaviourNode::State;

// --- Centre jump

void JumpToCenterNode::OnJumpStarted() const { P::Log("Jump to center"); }

// The centre's position is read once, when the node is made, so moving the point afterwards does
// not change where the boss jumps.
NodePtr JumpToCenterNode_Asset::Create(const std::string& name) const {
    const auto service = BossPointsService::FindFirst();
    const auto centre = service ? service->CenterPoint() : nullptr;
    return std::make_shared<JumpToCenterNode>(name, centre ? centre->Position() : Engine::Vector3{}, _jumpHeight, _jumpDuration,
                                              _jumpTransition);
}

// --- Timed shooting

void TimeAgentRangeAttackNode::OnEnable(IEntity&) { _timer = 0.0f; }

// Keeps the boss in place and asks for shots until the duration has passed. With a duration of 2
// and steps of 0.5, three updates return RUNNING and the fourth, at 2.0, SUCCESS. The duration is
// read on each update, so a change applies to a step already under way.
State TimeAgentRangeAttackNode::OnUpdate(IEntity& source, float deltaTime) {
    const auto canAttack = RangeAPI::GetCanRangeAttack(source);
    const auto request = RangeAPI::GetRangeAttackAction(source);
    const auto duration = Corvel::Objects::WeaponAPI::GetRangeAttackDuration(source);
    const auto agent = AIAPI::GetNavMeshAgent(source);
    const auto transform = CoreAPI::GetTransform(source);
    if (!canAttack || !request || !duration || !agent || !transform) return State::FAILURE;
    // Its own position as the destination stops the agent from walking on along an earlier path.
    if (agent->Enabled()) agent->SetDestination(transform->Position());
    // Raised on every update while attacking is allowed; the listener's timer keeps this from
    // becoming a shot per frame.
    if (canAttack->Value()) request->Invoke();
    _timer += deltaTime;
    return _timer < duration->Value() ? State::RUNNING : State::SUCCESS;
}

void TimeAgentRangeAttackNode::OnAbort(IEntity& source) {
    const auto duration = Corvel::Objects::WeaponAPI::GetRangeAttackDuration(source);
    // Marks the time as used up, so an update without a new OnEnable would end with SUCCESS
    // instead of resuming the old count.
    _timer = duration ? duration->Value() : 0.0f;
}

NodePtr TimeAgentRangeAttackNode_Asset::Create(const std::string& name) const { return std::make_shared<TimeAgentRangeAttackNode>(name); }

// --- Multi-shot

void ManticoreMultipleRangeAttackBehaviour::Init(IEntity& entity) {
    // Kept because the two callbacks receive no entity; Init must run before either can fire.
    _entity = &entity;
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity))
        dispatcher->SubscribeOnEvent("multipleRangeAttack",
                                     Engine::Action<>::Bind<&ManticoreMultipleRangeAttackBehaviour::OnMultipleRangeAttack>(this));
    if (auto request = RangeAPI::GetRangeAttackAction(entity))
        request->Subscribe(Engine::Action<>::Bind<&ManticoreMultipleRangeAttackBehaviour::OnRangeAttack>(this));
}

void ManticoreMultipleRangeAttackBehaviour::OnUpdate(IEntity&, float deltaTime) {
    // Nothing else here advances this timer, and until it completes OnRangeAttack turns requests
    // away.
    if (_multipleRangeAttackTimer) _multipleRangeAttackTimer->Tick(deltaTime);
}

// Only triggers the animation; the shot comes from OnMultipleRangeAttack. Requests that arrive
// before the timer completes are dropped, not queued.
void ManticoreMultipleRangeAttackBehaviour::OnRangeAttack() {
    if (!_multipleRangeAttackTimer || !_multipleRangeAttackTimer->IsCompleted()) return;
    _multipleRangeAttackTimer->ResetAndStart();
    if (auto animator = Corvel::Objects::VisualAPI::GetAnimator(*_entity)) animator->SetTrigger(Game::Core::AnimatorHash::s_Shoot);
}

void ManticoreMultipleRangeAttackBehaviour::OnMultipleRangeAttack() {
    // Starts the wait again at the shot, so the pause before the next animation counts from the
    // last shot event and not from the trigger.
    if (_multipleRangeAttackTimer) _multipleRangeAttackTimer->ResetAndStart();
    const auto transform = CoreAPI::GetTransform(*_entity);
    if (!transform) return;
    // Each event fires at a newly drawn point in a circle around the boss itself, so the shots
    // scatter and do not aim at the target.
    Game::Core::PhysicsShootUseCases::Shoot(*_entity, Modules::Extensions::RandomUseCases::GetRandomPointInCircle(transform->Position(), _radius));
}

// The registered names are written out as strings, so renaming a class does not change them.
static const Engine::TypeRegistration<JumpToCenterNode_Asset> s_centre{"Game::Gameplay::JumpToCenterNode_Asset"};
static const Engine::TypeRegistration<TimeAgentRangeAttackNode_Asset> s_timedShooting{"Game::Gameplay::TimeAgentRangeAttackNode_Asset"};
static const Engine::TypeRegistration<ManticoreMultipleRangeAttackBehaviour> s_multiShot{
    "Game::Gameplay::ManticoreMultipleRangeAttackBehaviour"};

} // namespace Game::Gameplay
