#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// On each shot of the weapon the hero holds at init, casts an unlimited ray along the gun aim's
// right axis on the default layers and asks the hero's entity to damage the entity it hits (the
// request is handled by configuration).
class RaycastDamageBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnShoot();

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
