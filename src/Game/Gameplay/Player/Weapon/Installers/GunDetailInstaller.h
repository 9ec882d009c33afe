/*
 * Gathers what identifies a gun detail and what it does to a weapon. Install runs the value
 * installers, collects the effects into one list and finishes with the renderers, which are looked
 * up through the entity's transform.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Gameplay/Player/Weapon/Installers/DetailEffectInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/GunDetailRendererInstaller.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// A gun detail's slot, effects (each after its values are installed), id and renderers.
class GunDetailInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GunDetailInstaller> type) {
        type.Field("id", &GunDetailInstaller::_id)
            .Field("gunDetailType", &GunDetailInstaller::_gunDetailType)
            .Field("effectInstallers", &GunDetailInstaller::_effectInstallers);
    }

    std::string _id;
    GunDetailType _gunDetailType = GunDetailType::Barrel;
    // List order is kept: it is both the install order and the order of the effect list on the
    // entity.
    std::vector<DetailEffectInstaller> _effectInstallers;
    // Not among the registered fields, so this default instance stays unless code replaces it.
    std::shared_ptr<GunDetailRendererInstaller> _gunDetailRendererInstaller = std::make_shared<GunDetailRendererInstaller>();
};

} // namespace Game::Gameplay
