/*
 * Makes the gun model reachable from the weapon entity through a single WeaponAPI value.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/GunModel/GunModel.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The weapon's gun model.
class GunModelInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GunModelInstaller> type) {
        type.Field("gunModel", &GunModelInstaller::_gunModel);
    }

    // Weak, so the installer does not own the model; if it is unset or expired during Install, a
    // null pointer is passed on.
    std::weak_ptr<GunModel> _gunModel;
};

} // namespace Game::Gameplay
