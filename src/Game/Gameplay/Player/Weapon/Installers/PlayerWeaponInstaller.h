/*
 * Passes one scene transform, registered by name for data to fill, to the entity that Install is
 * called on.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The point physics projectiles leave the weapon from.
class PlayerWeaponInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<PlayerWeaponInstaller> type) {
        type.Field("shootPoint", &PlayerWeaponInstaller::_shootPoint);
    }

    // A weak reference: it starts empty and expires with the transform, so lock it and check the
    // result at each use.
    std::weak_ptr<Engine::Transform> _shootPoint;
};

} // namespace Game::Gameplay
