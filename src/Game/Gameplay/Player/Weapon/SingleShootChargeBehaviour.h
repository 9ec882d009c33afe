#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Letting go of the aim cancels a single-shot charge.
class SingleShootChargeBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;

private:
    void OnAimingChanged(bool aiming);

    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isSingleCharging;
};

} // namespace Game::Gameplay
