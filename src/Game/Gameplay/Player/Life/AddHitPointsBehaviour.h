#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Adds an amount to the hit points, kept within 0 and the maximum; a negative amount lowers
// them without going through damage.
class AddHitPointsBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnAddHitPoints(float amount);

    std::shared_ptr<Corvel::Elements::IEvent<float>> _addHitPointsAction;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _maxHitPoints;
};

} // namespace Game::Gameplay
