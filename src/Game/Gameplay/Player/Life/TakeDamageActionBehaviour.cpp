/*
 * Applies damage requests directly to hit points, then reports them. Init subscribes only after
 * the required values are found, since the handler uses them unchecked.
 */
#include "Game/Gameplay/Player/Life/TakeDamageActionBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;
using DamageEvent = Corvel::Elements::IEvent<std::shared_ptr<DamageData>>;

void TakeDamageActionBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _takeDamageAction = RequiredValue<DamageEvent>(entity, LifeAPI::TakeDamageAction);
    _hitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::HitPoints);
    // Optional: without a maximum, negative damage heals nothing, while ordinary damage works as
    // usual.
    LifeAPI::TryGetMaxHitPoints(entity, _maxHitPoints);
    _onTakeDamage = Engine::Subscription::To(_takeDamageAction, DamageEvent::Callback::Bind<&TakeDamageActionBehaviour::OnTakeDamage>(this));
}

void TakeDamageActionBehaviour::OnTakeDamage(std::shared_ptr<DamageData> damageData) {
    if (!damageData) return;
    // The exact comparison works because TakeDamage floors at 0: 30 hit points minus 50 gives 0,
    // and the next request, healing included, stops here.
    if (_hitPoints->Value() == 0.0f) return;
    _hitPoints->SetValue(TakeDamageUseCases::TakeDamage(_hitPoints->Value(), damageData->Damage, _maxHitPoints.get()));

    std::shared_ptr<DamageEvent> takeDamageEvent;
    // Listeners get the record as it was requested, so in that case they read 50 and not the 30
    // actually lost.
    if (LifeAPI::TryGetTakeDamageEvent(*_entity, takeDamageEvent) && takeDamageEvent) takeDamageEvent->Invoke(damageData);
}

static const Engine::TypeRegistration<TakeDamageActionBehaviour> s_type{"Game::Gameplay::TakeDamageActionBehaviour"};

} // namespace Game::Gameplay
