/*
 * Turns push and shot events on entities into physical pushes. Each behaviour subscribes in Init,
 * keeps the subscription in a member and answers through PushUseCases. A plain body only gets the
 * force, while an agent body leaves navigation, moves under physics and returns once it has come
 * to rest. The damage variant works one step earlier: it watches shots and raises a push when the
 * target's health has dropped to a configured threshold.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Gameplay/Player/Life/LifeUseCases.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/MeleeAttack/CommonPushBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/DamagePushBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/PushAgentBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/PushUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"

namespace Game::Gameplay {

using Corvel::Objects::MeleeAPI;
using VectorCallback = Engine::Action<Engine::Vector3>;

void CommonPushBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    // The callback is bound to this object, so the entity pointer is stored first for OnPush to
    // use.
    _onPush = Engine::Subscription::To(RequiredValue<Corvel::Elements::IEvent<Engine::Vector3>>(entity, MeleeAPI::PushAction),
                                      VectorCallback::Bind<&CommonPushBehaviour::OnPush>(this));
}

void CommonPushBehaviour::OnPush(Engine::Vector3 direction) { PushUseCases::PushAction(*_entity, direction); }

void CommonPushBehaviour::Register(Engine::TypeBuilder<CommonPushBehaviour> type) {
    type.Field("collider", &CommonPushBehaviour::_collider).Field("entityCollider", &CommonPushBehaviour::_entityCollider);
}

// The entity has to provide all of these values, because OnPush and OnFixedUpdate use them without
// a check. Subscribing comes after the lookups, so a push can't arrive while members are still
// empty.
void PushAgentBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _pushAction = RequiredValue<Corvel::Elements::IEvent<Engine::Vector3>>(entity, MeleeAPI::PushAction);
    _rigidbody = RequiredValue<Engine::Physics::Rigidbody>(entity, Corvel::Objects::PhysicsAPI::Rigidbody);
    _navMeshAgent = RequiredValue<Engine::Nav::NavMeshAgent>(entity, Corvel::Objects::AIAPI::NavMeshAgent);
    _pushTimer = RequiredValue<Corvel::Elements::Timer>(entity, MeleeAPI::PushTimer);
    _collider = RequiredValue<Engine::Physics::Collider>(entity, Corvel::Objects::PhysicsAPI::Collider);
    _isPushing = RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, MeleeAPI::IsPushing);
    _canPush = RequiredValue<Corvel::Elements::AndExpression<>>(entity, MeleeAPI::CanPush);
    _onPush = Engine::Subscription::To(_pushAction, VectorCallback::Bind<&PushAgentBehaviour::OnPush>(this));
    // The collider is off while the agent steers the body; OnPush turns it on for the time physics
    // has control.
    _collider->SetEnabled(false);
}

void PushAgentBehaviour::OnPush(Engine::Vector3 direction) {
    if (!_canPush->Invoke()) return;
    // A further push during a running one finds the body already dynamic and only adds force. The
    // switch has to come before Push, since a kinematic body doesn't react to forces.
    if (_rigidbody->IsKinematic()) {
        _collider->SetEnabled(true);
        _navMeshAgent->SetEnabled(false);
        _rigidbody->SetIsKinematic(false);
    }
    // Height is dropped here: (3, 5, 4) is pushed as (3, 0, 4).
    PushUseCases::Push(*_entity, PushUseCases::GetPushDirection(direction));
    _isPushing->SetValue(true);
}

void PushAgentBehaviour::OnFixedUpdate(Corvel::Entities::IEntity& entity, float) {
    // The timer keeps the push alive at its start, when the body may not have picked up speed yet
    // and would look at rest. The speed is compared squared, which avoids a root.
    if (!_isPushing->Value() || !_pushTimer->IsCompleted() || _rigidbody->Velocity().SqrMagnitude() >= REST_SQR_SPEED) return;
    // Cleared before the death check, so a dead body ends its push once and later steps return at
    // the first condition.
    _isPushing->SetValue(false);
    // A dead body stays where physics leaves it.
    if (RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, Corvel::Objects::LifeAPI::IsDead)->Value()) return;
    _collider->SetEnabled(false);
    _rigidbody->SetIsKinematic(true);
    _navMeshAgent->SetEnabled(true);
    // The body's own position becomes the destination, so the agent stays where the push left it
    // instead of heading for an earlier target.
    _navMeshAgent->SetDestination(RequiredValue<Engine::Transform>(entity, Corvel::Objects::CoreAPI::Transform)->Position());
}

void DamagePushBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _onShot = Engine::Subscription::To(RequiredValue<Corvel::Elements::IEvent<std::shared_ptr<ShootInfo>>>(entity, MeleeAPI::PushDamageAction),
                                       Engine::Action<std::shared_ptr<ShootInfo>>::Bind<&DamagePushBehaviour::OnShot>(this));
}

// Uses at most one entry per shot, in list order. With thresholds 70 and 40 and health falling
// straight to 30, the first shot uses the 70 entry and the next shot the 40 entry.
void DamagePushBehaviour::OnShot(std::shared_ptr<ShootInfo> shootInfo) {
    if (!shootInfo) return;
    const Corvel::Entities::EntityPtr target = shootInfo->TargetEntity();
    if (!target) return;
    const float health = LifeUseCases::GetHealthPercent(*target);
    for (DamagePushInfo& entry : _list) {
        if (entry.IsUsed || health > entry.HealthPercent) continue;
        // Marked before the push is raised, so a shot signalled from within that push can't use
        // the entry again. It stays used even when the target is dead and no push follows.
        entry.IsUsed = true;
        PushUseCases::PushShootAction(*shootInfo, _force);
        return;
    }
}

void DamagePushBehaviour::Register(Engine::TypeBuilder<DamagePushBehaviour> type) {
    type.Field("force", &DamagePushBehaviour::_force).Field("list", &DamagePushBehaviour::_list);
}

namespace {
// These objects are built during static initialisation, which registers the types by name without
// a call from elsewhere.
const Engine::TypeRegistration<CommonPushBehaviour> s_commonPush{"Game::Gameplay::CommonPushBehaviour"};
const Engine::TypeRegistration<PushAgentBehaviour> s_pushAgent{"Game::Gameplay::PushAgentBehaviour"};
const Engine::TypeRegistration<DamagePushInfo> s_damagePushInfo{"Game::Gameplay::DamagePushInfo"};
const Engine::TypeRegistration<DamagePushBehaviour> s_damagePush{"Game::Gameplay::DamagePushBehaviour"};
} // namespace

} // namespace Game::Gameplay
