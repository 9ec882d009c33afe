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
void ReturnToPool(const Corvel::Entities::IEntity& entity) {
    Engine::Pool::Despawn(RequiredValue<Engine::Transform>(entity, Corvel::Objects::CoreAPI::Transform)->GameObject());
}
} // namespace

void PoolDestroyActionBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _destroyAction = RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathAction);
    _destroyAction->Subscribe(Engine::Action<>::Bind<&PoolDestroyActionBehaviour::OnDestroy>(this));
}

void PoolDestroyActionBehaviour::OnDestroy() { ReturnToPool(*_entity); }

void ReturnPoolDeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathEvent)->Subscribe(Engine::Action<>::Bind<&ReturnPoolDeathBehaviour::OnDeath>(this));
}

void ReturnPoolDeathBehaviour::OnDeath() { ReturnToPool(*_entity); }

static const Engine::TypeRegistration<PoolDestroyActionBehaviour> s_poolDestroy{"Game::Gameplay::PoolDestroyActionBehaviour"};
static const Engine::TypeRegistration<ReturnPoolDeathBehaviour> s_returnPool{"Game::Gameplay::ReturnPoolDeathBehaviour"};

} // namespace Game::Gameplay
