/*
 * Carries a push from its cause to the rigid body in two stages. The first stage computes a vector
 * from a source, a shot or an explosion and raises the entity's push request. The second stage,
 * called by whoever answers that request, checks the conditions and applies the force through
 * Push. No state is kept here; everything is read from the entity on each call.
 */
#include "Game/Gameplay/Player/MeleeAttack/PushUseCases.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/QueryTriggerInteraction.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Objects::MeleeAPI;
using PushEvent = Corvel::Elements::IEvent<Engine::Vector3>;

namespace {
Engine::Vector3 PositionOf(const Corvel::Entities::IEntity& entity) {
    return RequiredValue<Engine::Transform>(entity, Corvel::Objects::CoreAPI::Transform)->Position();
}
// Treats the conditions as required, unlike PushEntity, which lets an entity without them be
// pushed.
bool CanPush(const Corvel::Entities::IEntity& entity) { return RequiredValue<Corvel::Elements::AndExpression<>>(entity, MeleeAPI::CanPush)->Invoke(); }
} // namespace

// Fits entities that can't be pushed at all: without a push request the call simply does nothing.
void PushUseCases::PushEntity(Corvel::Entities::IEntity& entity, Engine::Vector3 direction) {
    std::shared_ptr<PushEvent> pushAction;
    if (!MeleeAPI::TryGetPushAction(entity, pushAction) || !pushAction) return;
    std::shared_ptr<Corvel::Elements::AndExpression<>> canPush;
    // Missing conditions count as fulfilled; only conditions that are present and fail stop the
    // push.
    if (MeleeAPI::TryGetCanPush(entity, canPush) && canPush && !canPush->Invoke()) return;
    pushAction->Invoke(direction);
}

void PushUseCases::PushEntityFromSource(Corvel::Entities::IEntity& target, const Corvel::Entities::IEntity& source, float force) {
    // For a target at (3, 0, 4), a source at the origin and force 10, the direction is (0.6, 0,
    // 0.8) and the push (6, 0, 8).
    const Engine::Vector3 direction = (PositionOf(target) - PositionOf(source)).Normalized();
    PushEntity(target, direction * force);
}

void PushUseCases::PushAction(Corvel::Entities::IEntity& entity, Engine::Vector3 direction) {
    if (!CanPush(entity)) return;
    Push(entity, GetPushDirection(direction));
}

// Doesn't test the push conditions, so callers do that first. The event comes last, when the timer
// is already running and the force has been added, and an entity without the event is still
// pushed.
void PushUseCases::Push(Corvel::Entities::IEntity& entity, Engine::Vector3 direction) {
    RequiredValue<Corvel::Elements::Timer>(entity, MeleeAPI::PushTimer)->ResetAndStart();
    RequiredValue<Engine::Physics::Rigidbody>(entity, Corvel::Objects::PhysicsAPI::Rigidbody)->AddForce(direction);
    std::shared_ptr<Corvel::Elements::IEvent<>> pushEvent;
    if (MeleeAPI::TryGetPushEvent(entity, pushEvent) && pushEvent) pushEvent->Invoke();
}

void PushUseCases::PushAgent(Corvel::Entities::IEntity& entity, Engine::Vector3 direction) {
    if (!CanPush(entity)) return;
    const auto rigidbody = RequiredValue<Engine::Physics::Rigidbody>(entity, Corvel::Objects::PhysicsAPI::Rigidbody);
    // Navigation is released before the body turns dynamic, so agent and physics don't both move
    // it. The agent is optional here, the collider isn't.
    if (rigidbody->IsKinematic()) {
        std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
        if (Corvel::Objects::AIAPI::TryGetNavMeshAgent(entity, agent) && agent) agent->SetEnabled(false);
        RequiredValue<Engine::Physics::Collider>(entity, Corvel::Objects::PhysicsAPI::Collider)->SetEnabled(true);
        rigidbody->SetIsKinematic(false);
    }
    Push(entity, direction);
}

void PushUseCases::PushShootAction(const ShootInfo& shootInfo, float force) {
    const Corvel::Entities::EntityPtr held = shootInfo.TargetEntity();
    if (!held) return;
    Corvel::Entities::IEntity& target = *held;
    if (RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(target, Corvel::Objects::LifeAPI::IsDead)->Value()) return;
    // The flattened normal isn't scaled back to length one, so slanted surfaces push less: normal
    // (0.6, 0.8, 0) with force 10 gives (-6, 0, 0), and a level floor gives no push.
    const Engine::Vector3 normal = GetPushDirection(shootInfo.Hit.normal);
    RequiredValue<PushEvent>(target, MeleeAPI::PushAction)->Invoke(GetPushDirection(-(normal * force)));
}

void PushUseCases::PushDamageExplosion(const Corvel::Entities::IEntity* source, Engine::Vector3 position, float boxSideSize,
                                       Engine::LayerMask mask, const std::shared_ptr<DamageData>& damageData, float force) {
    // Stays null when there is no source, which the comparison below has to allow for.
    const auto sourceScene = source ? Corvel::Entities::SceneEntity::Cast(source) : nullptr;
    for (const auto& entity : PhysicsUseCases::OverlapSphereUniqueEntities(position, boxSideSize, mask, Engine::Physics::QueryTriggerInteraction::Collide)) {
        if (!entity) continue;
        // The source may be given as its scene entity or as the entity it owns.
        const auto entityScene = Corvel::Entities::SceneEntity::Cast(entity.get());
        // The check on sourceScene matters: without it, two failed casts would compare equal as
        // null and the entity would be skipped as its own source.
        if (entity.get() == source || (sourceScene && entityScene == sourceScene)) {
            P::Log("Identity equals");
            continue;
        }
        const auto transform = RequiredValue<Engine::Transform>(*entity, Corvel::Objects::CoreAPI::Transform);
        const auto object = transform->GameObject();
        P::Log("Entity push damage = " + (object ? object->Name() : std::string()));
        // Measured before the damage is dealt, so whatever the damage triggers can't change the
        // direction.
        Engine::Vector3 away = transform->Position() - position;
        // Removed before normalising, so height doesn't weaken the push: an offset of (3, 4, 0)
        // becomes (1, 0, 0) times the force.
        away.y = 0.0f;
        TakeDamageUseCases::TryTakeDamage(entity, damageData);
        // Runs after the damage, so push conditions are judged on the state the damage leaves
        // behind.
        PushEntity(*entity, away.Normalized() * force);
    }
}

} // namespace Game::Gameplay
