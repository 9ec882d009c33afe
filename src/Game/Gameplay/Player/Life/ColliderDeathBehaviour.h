#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Switches the entity's collider off at its death request and on again whenever the entity is
// enabled (a pooled body taken out again). Needs the death request at init.
class ColliderDeathBehaviour : public virtual Corvel::Entities::IEntityInit,
                               public virtual Corvel::Entities::IEntityEnable,
                               public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Enable(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeath();
    void SetColliderEnabled(bool enabled);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
