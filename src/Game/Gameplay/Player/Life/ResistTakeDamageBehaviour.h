#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Resists/IResistProvider.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Takes damage through the entity's resistances: an invulnerable entity and one at exactly 0 hit
// points ignore the request; otherwise the entity works on its own copy of the record (one record
// may be handed to several targets, each hurt by its own resist): the copy's damage is reduced by
// the resist of its type, the hit points move within [0, max] and the after-damage event is raised
// with the copy. Needs the take-damage request, hit points, resist provider and invulnerable flag at
// init (the maximum when present); stays subscribed for the entity's life.
class ResistTakeDamageBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnTakeDamage(std::shared_ptr<DamageData> damageData);

    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<DamageData>>> _takeDamageAction;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _maxHitPoints;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<IResistProvider> _resistProvider;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isInverulable;
    Engine::Subscription _onTakeDamage;
    std::shared_ptr<DamageData> _own; // the last hit's record, made at init and reused once it is over
};

} // namespace Game::Gameplay
