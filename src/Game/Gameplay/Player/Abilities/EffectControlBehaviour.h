#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// At death every timed effect of the entity is deleted.
class EffectControlBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeadChanged(bool isDead);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
