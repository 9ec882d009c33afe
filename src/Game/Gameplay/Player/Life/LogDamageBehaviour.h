#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A hook on the take-damage event for debugging; it does nothing with the damage.
class LogDamageBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnTakeDamage(std::shared_ptr<DamageData>) {}

    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<DamageData>>> _takeDamageEvent;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
