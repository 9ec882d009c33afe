#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Takes damage without invulnerability or resistances: an entity at exactly 0 hit points ignores
// the request; otherwise its hit points move within [0, max] and the after-damage event is
// raised with the record. Needs the take-damage request and hit points at init (the maximum when
// present).
class TakeDamageActionBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnTakeDamage(std::shared_ptr<DamageData> damageData);

    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<DamageData>>> _takeDamageAction;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _maxHitPoints;
    Corvel::Entities::IEntity* _entity = nullptr;
    Engine::Subscription _onTakeDamage;
};

} // namespace Game::Gameplay
