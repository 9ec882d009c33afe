/*
 * Connects an entity's lifetime to the auto-aim registry. The init behaviour adds the entity's
 * auto-aim transform, and the same transform is taken out from three places: its own dispose, a
 * change of the dead flag, and the explosion event. All of them go through Registry(), which looks
 * the manager up again on every call and may return null, in which case nothing is done.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/InteractiveObjectsAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectDisposeOnDeathBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectDisposeOnExplosionBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectInitBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"

using Corvel::Objects::InteractiveObjectsAPI;

namespace {

// Null when the gameplay context is gone or the lookup leaves the pointer untouched, so callers
// have to test the result before use.
std::shared_ptr<AutoAimObjectsManager> Registry() {
    const auto context = Game::Core::Player::GameContext::Instance();
    if (!Engine::IsAlive(context)) return nullptr;
    std::shared_ptr<AutoAimObjectsManager> registry;
    Corvel::Contexts::GameContextAPI::TryGetAutoAimObjectsManager(*context, registry);
    return registry;
}

// May run more than once for one entity, for example on death and again at dispose. The later call
// finds the transform absent and changes nothing.
void Remove(const Corvel::Entities::IEntity& entity) {
    if (const auto registry = Registry()) registry->RemoveAutoAimObjects(InteractiveObjectsAPI::GetAutoAimObjectTransform(entity));
}

} // namespace

void AutoAimObjectInitBehaviour::Init(Corvel::Entities::IEntity& entity) {
    if (const auto registry = Registry()) registry->AddAutoAimObjects(InteractiveObjectsAPI::GetAutoAimObjectTransform(entity));
}

void AutoAimObjectInitBehaviour::Dispose(Corvel::Entities::IEntity& entity) { Remove(entity); }

void AutoAimObjectDisposeOnDeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // Kept because the flag's callback passes only a bool, so OnDeadChanged has no other way to
    // reach the entity.
    _entity = &entity;
    if (const auto isDead = Corvel::Objects::LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&AutoAimObjectDisposeOnDeathBehaviour::OnDeadChanged>(this));
}

// Only so that nothing calls a behaviour that has gone.
void AutoAimObjectDisposeOnDeathBehaviour::Dispose(Corvel::Entities::IEntity& entity) {
    // The action is rebuilt from the same method and object as in Init, so the two bindings have
    // to change together.
    if (const auto isDead = Corvel::Objects::LifeAPI::GetIsDead(entity))
        isDead->Unsubscribe(Engine::Action<bool>::Bind<&AutoAimObjectDisposeOnDeathBehaviour::OnDeadChanged>(this));
}

// Dereferenced without a test, since Init stores the entity before it subscribes.
void AutoAimObjectDisposeOnDeathBehaviour::OnDeadChanged(bool) { Remove(*_entity); }

void AutoAimObjectDisposeOnExplosionBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // Stored before subscribing, so an explosion raised straight afterwards already finds the
    // entity.
    _entity = &entity;
    if (const auto onExplosion = InteractiveObjectsAPI::GetOnExplosionEvent(entity))
        onExplosion->Subscribe(Engine::Action<>::Bind<&AutoAimObjectDisposeOnExplosionBehaviour::OnExplosion>(this));
}

void AutoAimObjectDisposeOnExplosionBehaviour::Dispose(Corvel::Entities::IEntity& entity) {
    if (const auto onExplosion = InteractiveObjectsAPI::GetOnExplosionEvent(entity))
        onExplosion->Unsubscribe(Engine::Action<>::Bind<&AutoAimObjectDisposeOnExplosionBehaviour::OnExplosion>(this));
}

void AutoAimObjectDisposeOnExplosionBehaviour::OnExplosion() { Remove(*_entity); }

static const Engine::TypeRegistration<AutoAimObjectInitBehaviour> s_init{"AutoAimObjectInitBehaviour"};
static const Engine::TypeRegistration<AutoAimObjectDisposeOnDeathBehaviour> s_death{"AutoAimObjectDisposeOnDeathBehaviour"};
static const Engine::TypeRegistration<AutoAimObjectDisposeOnExplosionBehaviour> s_explosion{"AutoAimObjectDisposeOnExplosionBehaviour"};
