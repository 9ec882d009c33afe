#pragma once

#include "Engine/Core/Subscription.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Returns the entity's scene object to the object pool at once on its death event.
class ReturnPoolDeathBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeath();

    Corvel::Entities::IEntity* _entity = nullptr;
    Engine::Subscription _onDeath;
};

} // namespace Game::Gameplay
