#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The cooldown timer follows the cooldown stat and reads as finished after each change.
class AbilityReloadTimeBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnReloadTimeChanged(float reloadTime);

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _reloadTime;
};

} // namespace Game::Gameplay
