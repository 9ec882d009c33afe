#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Values/IConst.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// The pause between shots: each shot sets the charging time to the charging period; it runs down
// frame by frame and the weapon charges while it is above 0.
class ChargeBehaviour final : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;
    void OnUpdate(Corvel::Entities::IEntity& weapon, float deltaTime) override;

private:
    void OnShoot();

    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _chargingTime;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isCharging;
    std::shared_ptr<Corvel::Elements::IConst<float>> _chargingPeriod;
};

} // namespace Game::Gameplay
