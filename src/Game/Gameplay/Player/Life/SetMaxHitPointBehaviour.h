#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A request for a new maximum sets the maximum, then the hit points to it: a full heal to the new
// maximum (0 or less kills through the death behaviour).
class SetMaxHitPointBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnSetMaxHitPoint(float maxHitPoints);

    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _maxHitPoints;
    Engine::Subscription _onSetMaxHitPoint;
};

} // namespace Game::Gameplay
