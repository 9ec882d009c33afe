/*
 * Reacts to the hit point variable itself, so damage, healing or any other write to it leads
 * through the same check. Init fetches the dead flag before it subscribes, since the handler
 * writes that flag unchecked.
 */
#include "Game/Gameplay/Player/Life/DeathBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;
using FloatCallback = Engine::Action<float>;

void DeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _hitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::HitPoints);
    _isDead = RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, LifeAPI::IsDead);
    _hitPoints->Subscribe(FloatCallback::Bind<&DeathBehaviour::OnHitPointsChanged>(this));
}

void DeathBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_hitPoints) _hitPoints->Unsubscribe(FloatCallback::Bind<&DeathBehaviour::OnHitPointsChanged>(this));
}

void DeathBehaviour::OnHitPointsChanged(float hitPoints) {
    _isDead->SetValue(hitPoints <= 0.0f);
    if (hitPoints > 0.0f) return;

    std::shared_ptr<Corvel::Elements::IEvent<>> deathAction;
    // The request gates both events: without it the death event is not raised either, though the
    // flag is already set.
    if (!LifeAPI::TryGetDeathAction(*_entity, deathAction) || !deathAction) return;
    std::shared_ptr<Corvel::Elements::IEvent<>> deathEvent;
    // Listeners of the event, such as the death sound, run before those of the request, such as
    // the collider switch.
    if (LifeAPI::TryGetDeathEvent(*_entity, deathEvent) && deathEvent) deathEvent->Invoke();
    deathAction->Invoke();
}

static const Engine::TypeRegistration<DeathBehaviour> s_type{"Game::Gameplay::DeathBehaviour"};

} // namespace Game::Gameplay
