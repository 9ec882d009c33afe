/*
 * Declares a behaviour that watches an entity's ability flag from Init to Dispose and passes its
 * changes to the gun animator.
 */
#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The gun animator's bool "IsUseAbility" follows the hero's IsUseAbility.
class AbilityGunAnimatorBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnUseAbilityChanged(bool isUseAbility);

    Corvel::Entities::IEntity* _entity = nullptr;
    // Kept from Init so that Dispose unsubscribes from the same variable, even if the entity holds
    // another by then.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isUseAbility;
};

} // namespace Game::Gameplay
