/*
 * Changes an entity's maximum and current hit points together on request. Both variables and the
 * request event are required, and the subscription comes last because the handler uses the
 * variables unchecked.
 */
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;

void SetMaxHitPointBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _hitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::HitPoints);
    _maxHitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::MaxHitPoints);
    _onSetMaxHitPoint = Engine::Subscription::To(RequiredValue<Corvel::Elements::IEvent<float>>(entity, LifeAPI::SetMaxHitPointAction),
                                                 Engine::Action<float>::Bind<&SetMaxHitPointBehaviour::OnSetMaxHitPoint>(this));
}

void SetMaxHitPointBehaviour::OnSetMaxHitPoint(float maxHitPoints) {
    // The maximum goes first, so whatever reacts to the hit points already reads the new limit.
    // With 30 of 100, a request for 150 gives 150 of 150.
    _maxHitPoints->SetValue(maxHitPoints);
    _hitPoints->SetValue(maxHitPoints);
}

static const Engine::TypeRegistration<SetMaxHitPointBehaviour> s_type{"Game::Gameplay::SetMaxHitPointBehaviour"};

} // namespace Game::Gameplay
