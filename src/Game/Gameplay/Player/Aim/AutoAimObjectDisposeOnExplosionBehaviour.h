#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Takes the entity's auto-aim point out of the registry when the entity explodes.
class AutoAimObjectDisposeOnExplosionBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnExplosion();

    Corvel::Entities::IEntity* _entity = nullptr;
};
