#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Resists/IResistProvider.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Takes damage through the entity's resistances: an invulnerable entity and one at exactly 0 hit
// points ignore the request; otherwise the record's damage is reduced by the resist of its type
// (written back into the record), the hit points drop (never below 0, no cap above) and the
// after-damage event is raised with the same record. Needs the take-damage request, hit points,
// resist provider and invulnerable flag at init; stays subscribed for the entity's life.
class ResistTakeDamageBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnTakeDamage(std::shared_ptr<DamageData> damageData);

    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<DamageData>>> _takeDamageAction;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<IResistProvider> _resistProvider;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isInverulable;
};

} // namespace Game::Gameplay
