/*
 * Init finds the after-damage event, which must exist, and subscribes to it; each damage then
 * raises the configured scene event, and the damage record itself is not passed on.
 */
#include "Game/Gameplay/Player/Life/OnTakeDamageEventBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"

using Corvel::Objects::LifeAPI;

void OnTakeDamageEventBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _takeDamageEvent = Game::Gameplay::RequiredValue<DamageEvent>(entity, LifeAPI::TakeDamageEvent);
    _takeDamageEvent->Subscribe(DamageEvent::Callback::Bind<&OnTakeDamageEventBehaviour::OnTakeDamage>(this));
}

void OnTakeDamageEventBehaviour::OnTakeDamage(std::shared_ptr<Game::Gameplay::DamageData>) {
    _onTakeDamageEvent.Invoke();
    // The flag is read after the scene event has run, so a handler that calls SetInvokeOnce
    // decides for this same damage. Unsubscribing binds the same method and object as Init did.
    if (_invokeOnce) _takeDamageEvent->Unsubscribe(DamageEvent::Callback::Bind<&OnTakeDamageEventBehaviour::OnTakeDamage>(this));
}

void OnTakeDamageEventBehaviour::Register(Engine::TypeBuilder<OnTakeDamageEventBehaviour> type) {
    type.Field("invokeOnce", &OnTakeDamageEventBehaviour::_invokeOnce)
        .Field("onTakeDamageEvent", &OnTakeDamageEventBehaviour::_onTakeDamageEvent);
}

static const Engine::TypeRegistration<OnTakeDamageEventBehaviour> s_type{"OnTakeDamageEventBehaviour"};
