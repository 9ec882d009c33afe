#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Takes the entity's auto-aim point out of the registry on every change of its dead flag (a
// revived entity is not registered again).
class AutoAimObjectDisposeOnDeathBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeadChanged(bool isDead);

    Corvel::Entities::IEntity* _entity = nullptr;
};
