/*
 * Hands an entity a reference to the component that relays animator events, which the data names
 * and the installer does not own.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The weapon's animation-event dispatcher.
class WeaponVisualInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<WeaponVisualInstaller> type) {
        type.Field("animatorDispatcher", &WeaponVisualInstaller::_animatorDispatcher);
    }

    // Weak, so this member alone never keeps the dispatcher alive; a holder that needs it for
    // longer must keep the locked shared pointer.
    std::weak_ptr<AnimatorDispatcher> _animatorDispatcher;
};

} // namespace Game::Gameplay
