/*
 * Brings an enemy's body down when it dies off the ground, and offers debug behaviours that cause
 * deaths and pushes after a delay. Three handlers listen to IsDead and act when their own state
 * holds: gripping, jumping or a sky jump. They hand the navigation agent to a routine on the
 * shared host, which goes on after the handler returns. EnemyFall supplies the landing point for
 * the grip and jump deaths, and a fall of its own for other callers. JumpDeathBehaviour and
 * SkyJumpDeathBehaviour test the same IsJumping flag, so an entity with both can start two falls.
 */
#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Core/GameConstants.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/Debug_JumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyFall.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/Debug_JumpPushBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/Debug_NotJumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/GripDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/JumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/SkyJumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/HostRoutines.h"
#include "Game/Gameplay/Player/Movement/JumpUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::JumpAPI;
using Corvel::Objects::LifeAPI;

namespace {

constexpr float GROUND_CAST_RADIUS = 0.3f;
constexpr float MESH_SNAP_DISTANCE = 1.0f;
constexpr float FALL_GRAVITY = EnemyFall::GRAVITY;
constexpr float GRIP_SLIDE_SECONDS_PER_METRE = 0.25f;

// A missing variable reads as false and Set below skips it, so the handlers need no check of their
// own for an entity that lacks a flag.
bool IsTrue(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag) { return flag && flag->Value(); }
void Set(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag, bool value) {
    if (flag) flag->SetValue(value);
}

Engine::Vector3 FallDestination(const IEntity& entity) { return EnemyFall::Destination(entity); }

// The shared host runs the routine, not the behaviour that asks. With no host it is dropped, and
// its completion callback then never sets the landing flags.
void StartOnHost(Engine::Routine routine) {
    if (auto host = Game::Core::RoutineHost::Instance()) host->StartRoutine(std::move(routine));
}

void LogDeathJumpCompleted() { P::Log("Death jump completed"); }

// Runs the action after delay seconds of game time.
void AfterDelay(float delay, Engine::Action<> action) {
    Modules::Extensions::TweenUseCases::Timer(delay).OnComplete(std::move(action));
}

} // namespace

// --- EnemyFall

Engine::Vector3 EnemyFall::Destination(const IEntity& entity) {
    auto transform = CoreAPI::GetTransform(entity);
    const Engine::Vector3 position = transform ? transform->Position() : Engine::Vector3::Zero();
    Engine::Physics::RaycastHit hit;
    // Casts down from the entity with no distance limit, against the surface mask; a sphere of
    // radius 0.3 also catches an edge that a thin ray would miss.
    if (Engine::Physics::SphereCast(position, GROUND_CAST_RADIUS, Engine::Vector3::Down(), hit,
                                    Engine::Physics::INFINITE_DISTANCE, Game::Core::GameConstants::s_SurfaceMask())) {
        // The mesh point on that ground, where a fallen body stands, so the fall ends on landing.
        Engine::Nav::NavMeshHit mesh;
        // With the nearest mesh point 0.4 from the hit, that point is returned; at 1.5 it is
        // beyond the snap distance and the raw hit point is used.
        if (Engine::Nav::NavMesh::SamplePosition(hit.point, mesh, MESH_SNAP_DISTANCE, Engine::Nav::NavMesh::ALL_AREAS))
            return mesh.position;
        return hit.point;
    }
    // With no surface below, the last jump position stands in; without that variable it is the
    // entity's own position, so the fall has no length.
    if (auto last = JumpAPI::GetLastJumpPosition(entity)) return last->Value();
    return position;
}

void EnemyFall::FallWithAgent(IEntity& entity, Engine::Vector3 destination) {
    auto agent = Corvel::Objects::AIAPI::GetNavMeshAgent(entity);
    if (!agent) return;
    auto grounded = CoreAPI::GetIsGrounded(entity);
    agent->SetNextPosition(agent->Transform()->Position()); // straight down from where the jump stopped
    Engine::RoutineHandle fall;
    // The callback holds its own reference to the grounded variable, so it can still set it when
    // the fall ends, long after this call has returned.
    HostRoutines::Start(Game::Core::NavMeshUseCases::MoveWithGravityRoutine(agent, destination, Engine::Action<>([grounded] {
                                                                               if (grounded) grounded->SetValue(true);
                                                                           }),
                                                                           GRAVITY),
                        fall);
}

// --- GripDeathBehaviour

void GripDeathBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&GripDeathBehaviour::OnDeadChanged>(this));
}

void GripDeathBehaviour::OnDeadChanged(bool isDead) {
    auto isGrip = Corvel::Objects::GripAPI::GetIsGrip(*_entity);
    // Acts just on a death while gripping; revival and other deaths leave the flags alone.
    if (!isDead || !IsTrue(isGrip)) return;
    auto agent = Corvel::Objects::AIAPI::GetNavMeshAgent(*_entity);
    auto transform = CoreAPI::GetTransform(*_entity);
    // Taken before the grip flag is cleared, so nothing its subscribers do to the body can shift
    // the landing point.
    const Engine::Vector3 destination = FallDestination(*_entity);
    isGrip->SetValue(false);
    if (!agent || !transform) return;
    // Time grows with distance, which gives a steady speed: 6 metres take 1.5 seconds, 2 metres
    // take 0.5.
    const float duration = GRIP_SLIDE_SECONDS_PER_METRE * Engine::Vector3::Distance(transform->Position(), destination);
    auto grounded = CoreAPI::GetIsGrounded(*_entity);
    StartOnHost(Game::Core::JumpUseCases::LinearMove(agent, destination, duration, Engine::Action<>([grounded] {
                                                         LogDeathJumpCompleted();
                                                         Set(grounded, true);
                                                     })));
}

// --- JumpDeathBehaviour

void JumpDeathBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&JumpDeathBehaviour::OnDeadChanged>(this));
}

void JumpDeathBehaviour::OnDeadChanged(bool isDead) {
    auto isJumping = JumpAPI::GetIsJumping(*_entity);
    if (!isDead || !IsTrue(isJumping)) return;
    auto agent = Corvel::Objects::AIAPI::GetNavMeshAgent(*_entity);
    if (!agent) return;
    auto grounded = CoreAPI::GetIsGrounded(*_entity);
    StartOnHost(Game::Core::NavMeshUseCases::MoveWithGravityRoutine(agent, FallDestination(*_entity),
                                                                    Engine::Action<>([isJumping, grounded] {
                                                                        LogDeathJumpCompleted();
                                                                        // Cleared on landing, not at death, so this handler
                                                                        // leaves the body marked as jumping through the
                                                                        // fall. It comes before grounded is set, so a
                                                                        // subscriber to IsGrounded finds the jump already
                                                                        // over.
                                                                        Set(isJumping, false);
                                                                        Set(grounded, true);
                                                                    }),
                                                                    FALL_GRAVITY));
}

// --- SkyJumpDeathBehaviour

void SkyJumpDeathBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&SkyJumpDeathBehaviour::OnDeadChanged>(this));
}

void SkyJumpDeathBehaviour::OnDeadChanged(bool isDead) {
    if (!isDead || !IsTrue(JumpAPI::GetIsJumping(*_entity))) return;
    P::Log("On abort");
    auto last = JumpAPI::GetLastJumpPosition(*_entity);
    if (!last) return; // a template fault: the sky jump records where it started
    Set(JumpAPI::GetIsFlying(*_entity), false);
    auto agent = Corvel::Objects::AIAPI::GetNavMeshAgent(*_entity);
    if (!agent) return;
    // Falls to the recorded jump position instead of searching for ground below. Landing just
    // logs: this class writes neither IsJumping nor IsGrounded.
    StartOnHost(Game::Core::NavMeshUseCases::MoveWithGravityRoutine(agent, last->Value(),
                                                                    Engine::Action<>(&LogDeathJumpCompleted), FALL_GRAVITY));
}

// --- Debug behaviours

void Debug_JumpDeathBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto jumping = JumpAPI::GetIsJumping(entity))
        jumping->Subscribe(Engine::Action<bool>::Bind<&Debug_JumpDeathBehaviour::OnJumpingChanged>(this));
}

void Debug_JumpDeathBehaviour::OnJumpingChanged(bool isJumping) {
    if (!isJumping) return;
    auto isDead = LifeAPI::GetIsDead(*_entity);
    // The timer is not tied to the jump: once started it kills after _delay even if the landing
    // comes first, so a death in the air needs a delay shorter than the jump. The callback holds
    // the variable, not this.
    AfterDelay(_delay, Engine::Action<>([isDead] {
                      P::Log("Dead");
                      Set(isDead, true);
                  }));
}

void Debug_NotJumpDeathBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto jumping = JumpAPI::GetIsJumping(entity))
        jumping->Subscribe(Engine::Action<bool>::Bind<&Debug_NotJumpDeathBehaviour::OnJumpingChanged>(this));
}

void Debug_NotJumpDeathBehaviour::OnJumpingChanged(bool isJumping) {
    // Waits for IsJumping to turn false, so the death comes _delay seconds after a jump ends, and
    // JumpDeathBehaviour ignores it unless a new jump has begun.
    if (isJumping) return;
    auto isDead = LifeAPI::GetIsDead(*_entity);
    AfterDelay(_delay, Engine::Action<>([isDead] {
                      P::Log("Dead");
                      Set(isDead, true);
                  }));
}

void Debug_JumpPushBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto jumping = JumpAPI::GetIsJumping(entity))
        jumping->Subscribe(Engine::Action<bool>::Bind<&Debug_JumpPushBehaviour::OnJumpingChanged>(this));
}

void Debug_JumpPushBehaviour::OnJumpingChanged(bool isJumping) {
    if (!isJumping) return;
    auto push = Corvel::Objects::MeleeAPI::GetPushAction(*_entity);
    // Copied so the callback doesn't need this behaviour when the delay ends; a force of 5 pushes
    // by (5, 0, 0).
    const float force = _force;
    AfterDelay(_delay, Engine::Action<>([push, force] {
                      P::Log("Push");
                      if (push) push->Invoke(Engine::Vector3::Right() * force);
                  }));
}

// These statics are built during the program's static initialisation, with no call from the code
// above.
static const Engine::TypeRegistration<GripDeathBehaviour> s_grip{"Game::Gameplay::GripDeathBehaviour"};
static const Engine::TypeRegistration<JumpDeathBehaviour> s_jump{"Game::Gameplay::JumpDeathBehaviour"};
static const Engine::TypeRegistration<SkyJumpDeathBehaviour> s_skyJump{"Game::Gameplay::SkyJumpDeathBehaviour"};
static const Engine::TypeRegistration<Debug_JumpDeathBehaviour> s_debugJumpDeath{"Game::Gameplay::Debug_JumpDeathBehaviour"};
static const Engine::TypeRegistration<Debug_NotJumpDeathBehaviour> s_debugNotJumpDeath{
    "Game::Gameplay::Debug_NotJumpDeathBehaviour"};
static const Engine::TypeRegistration<Debug_JumpPushBehaviour> s_debugJumpPush{"Game::Gameplay::Debug_JumpPushBehaviour"};

} // namespace Game::Gameplay
