#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// Fires the shotgun's volley on each shot event. The accuracy is read from the weapon's stat once,
// at the first shot.
class ShootGunShootBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                     public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

private:
    void OnShoot();

    Corvel::Entities::IEntity* _entity = nullptr;
    std::weak_ptr<Corvel::Entities::SceneEntity> _bulletTemplate;
    std::shared_ptr<Corvel::Elements::IEvent<>> _shootEvent;
    std::shared_ptr<Corvel::Elements::ReactiveFloat> _accuracy;
};

} // namespace Game::Gameplay
