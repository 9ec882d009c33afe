#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Spends one cartridge per shot event (the count may go below 0).
class DecreaseBulletBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;

private:
    void OnShoot();

    std::shared_ptr<Corvel::Elements::IEvent<>> _shootEvent;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _bulletMagazineCount;
};

} // namespace Game::Gameplay
