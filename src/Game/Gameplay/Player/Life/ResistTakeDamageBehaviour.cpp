/*
 * Applies damage requests to hit points after invulnerability and resistance. Init gathers the
 * values and subscribes last, because OnTakeDamage uses the required ones without null checks; a
 * missing one throws before any request can arrive.
 */
#include "Game/Gameplay/Player/Life/ResistTakeDamageBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;
using DamageEvent = Corvel::Elements::IEvent<std::shared_ptr<DamageData>>;

void ResistTakeDamageBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _takeDamageAction = RequiredValue<DamageEvent>(entity, LifeAPI::TakeDamageAction);
    _hitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::HitPoints);
    _resistProvider = RequiredValue<IResistProvider>(entity, LifeAPI::ResistProvider);
    _isInverulable = RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, LifeAPI::IsInverulable);
    LifeAPI::TryGetMaxHitPoints(entity, _maxHitPoints);
    if (!_own) _own = std::make_shared<DamageData>(); // so the first hit allocates nothing
    _onTakeDamage = Engine::Subscription::To(_takeDamageAction, DamageEvent::Callback::Bind<&ResistTakeDamageBehaviour::OnTakeDamage>(this));
}

void ResistTakeDamageBehaviour::OnTakeDamage(std::shared_ptr<DamageData> damageData) {
    if (!damageData) return;
    if (_isInverulable->Value()) return;
    if (_hitPoints->Value() == 0.0f) return;

    const auto own = DamageData::Next(_own, damageData->Damage, damageData->Source, damageData->Type);
    std::shared_ptr<Corvel::Elements::ReactiveFloat> resist;
    if (_resistProvider->TryGetResist(own->Type, resist) && resist) {
        // The resist is a fraction of the damage: 20 with a resist of 0.25 leaves 15. A resist
        // above 1 would go negative, 20 with 1.5 giving -10, which TakeDamage would treat as
        // healing, hence the floor at 0.
        own->Damage -= own->Damage * resist->Value();
        if (own->Damage < 0.0f) own->Damage = 0.0f;
    }

    _hitPoints->SetValue(TakeDamageUseCases::TakeDamage(_hitPoints->Value(), own->Damage, _maxHitPoints.get()));

    // Raised after the hit points are set, so listeners find them already changed, and they
    // receive the reduced damage. The event is optional and looked up on every hit.
    std::shared_ptr<DamageEvent> takeDamageEvent;
    if (LifeAPI::TryGetTakeDamageEvent(*_entity, takeDamageEvent) && takeDamageEvent) takeDamageEvent->Invoke(own);
}

static const Engine::TypeRegistration<ResistTakeDamageBehaviour> s_type{"Game::Gameplay::ResistTakeDamageBehaviour"};

} // namespace Game::Gameplay
