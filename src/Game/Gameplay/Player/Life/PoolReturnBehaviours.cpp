/*
 * Sends scene objects back to the pool when their entity ends. Two behaviours do the return, one
 * on the death request and one on the death event, through the same helper. The third turns the
 * end of a particle effect into a death request, so on an entity that also has the first one,
 * stopped particles lead to OnStopped, the request, OnDestroy and the despawn. All three subscribe
 * in Init and keep a pointer to the entity for use in their handlers.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Pool/Pool.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/PoolDestroyActionBehaviour.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/ReturnPoolDeathBehaviour.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;

namespace {
// The transform is looked up at the moment of return and not in Init, so an entity without one
// initialises normally and throws only when it is due to go back.
void ReturnToPool(const Corvel::Entities::IEntity& entity) {
    Engine::Pool::Despawn(RequiredValue<Engine::Transform>(entity, Corvel::Objects::CoreAPI::Transform)->GameObject());
}
} // namespace

void PoolDestroyActionBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _destroyAction = RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathAction);
    _onDestroy = Engine::Subscription::To(_destroyAction, Engine::Action<>::Bind<&PoolDestroyActionBehaviour::OnDestroy>(this));
}

void PoolDestroyActionBehaviour::OnDestroy() { ReturnToPool(*_entity); }

void ReturnPoolDeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _onDeath = Engine::Subscription::To(RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathEvent),
                                        Engine::Action<>::Bind<&ReturnPoolDeathBehaviour::OnDeath>(this));
}

void ReturnPoolDeathBehaviour::OnDeath() { ReturnToPool(*_entity); }

static const Engine::TypeRegistration<PoolDestroyActionBehaviour> s_poolDestroy{"Game::Gameplay::PoolDestroyActionBehaviour"};
static const Engine::TypeRegistration<ReturnPoolDeathBehaviour> s_returnPool{"Game::Gameplay::ReturnPoolDeathBehaviour"};

} // namespace Game::Gameplay

#include "Game/Gameplay/Player/Life/PoolVfxDestroyBehaviour.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

void PoolVfxDestroyBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    // The next line reads OnStopped through this pointer, so a missing component has to end the
    // init here, with the entity's name in the message.
    if (!_particleComponent) throw Engine::NullReferenceException("PoolVfxDestroyBehaviour of '" + entity.Name() + "' has no particle component");
    _onStopped = Engine::Subscription::To(_particleComponent->OnStopped, Engine::Action<>::Bind<&PoolVfxDestroyBehaviour::OnStopped>(this), _particleComponent);
}

void PoolVfxDestroyBehaviour::OnStopped() {
    P::Log("On particle stop");
    std::shared_ptr<Corvel::Elements::IEvent<>> deathAction;
    // Looked up on each stop and optional: without a death request the stop is only logged and the
    // object stays out of the pool.
    if (LifeAPI::TryGetDeathAction(*_entity, deathAction) && deathAction) deathAction->Invoke();
}

void PoolVfxDestroyBehaviour::Register(Engine::TypeBuilder<PoolVfxDestroyBehaviour> type) {
    type.Field("particleComponent", &PoolVfxDestroyBehaviour::_particleComponent);
}

static const Engine::TypeRegistration<PoolVfxDestroyBehaviour> s_poolVfxDestroy{"Game::Gameplay::PoolVfxDestroyBehaviour"};

} // namespace Game::Gameplay
