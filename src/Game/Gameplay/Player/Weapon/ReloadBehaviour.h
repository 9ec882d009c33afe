#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/ReactiveStats/IReactiveStat.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// Refills the magazine one cartridge per reload period while it is not full; reloading lasts as
// long as the reload time is above 0.
class ReloadBehaviour final : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;
    void OnUpdate(Corvel::Entities::IEntity& weapon, float deltaTime) override;

private:
    void OnReloadTimeChanged(float time);

    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _maxBulletMagazineCount;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _bulletMagazineCount;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _reloadTime;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isReloading;
    std::shared_ptr<Corvel::Elements::IConst<float>> _reloadPeriod;
};

} // namespace Game::Gameplay
