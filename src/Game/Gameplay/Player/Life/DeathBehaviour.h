#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Turns the hit points into the dead flag on every change (a heal above 0 clears it); at 0 or
// below it raises the death event, then the death request, when the entity has the request. The
// flag is set first, so its listeners run before either death event. Needs the hit points and
// the dead flag at init.
class DeathBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnHitPointsChanged(float hitPoints);

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isDead;
};

} // namespace Game::Gameplay
