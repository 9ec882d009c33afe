/*
 * Looks the collider up in the entity at every switch instead of keeping it, so a collider
 * replaced later is the one affected. Init must run before Enable or a death request, because both
 * reach the collider through the entity pointer stored there.
 */
#include "Game/Gameplay/Player/Life/ColliderDeathBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/Collider.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;

void ColliderDeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathAction)->Subscribe(Engine::Action<>::Bind<&ColliderDeathBehaviour::OnDeath>(this));
}

void ColliderDeathBehaviour::Enable(Corvel::Entities::IEntity&) { SetColliderEnabled(true); }

void ColliderDeathBehaviour::Dispose(Corvel::Entities::IEntity& entity) {
    std::shared_ptr<Corvel::Elements::IEvent<>> deathAction;
    // Binds the same method and object as Init, to name the subscription being removed. The lookup
    // is optional here, so an entity that no longer has the request is simply skipped.
    if (LifeAPI::TryGetDeathAction(entity, deathAction) && deathAction)
        deathAction->Unsubscribe(Engine::Action<>::Bind<&ColliderDeathBehaviour::OnDeath>(this));
}

void ColliderDeathBehaviour::OnDeath() { SetColliderEnabled(false); }

void ColliderDeathBehaviour::SetColliderEnabled(bool enabled) {
    RequiredValue<Engine::Physics::Collider>(*_entity, Corvel::Objects::PhysicsAPI::Collider)->SetEnabled(enabled);
}

static const Engine::TypeRegistration<ColliderDeathBehaviour> s_type{"Game::Gameplay::ColliderDeathBehaviour"};

} // namespace Game::Gameplay
