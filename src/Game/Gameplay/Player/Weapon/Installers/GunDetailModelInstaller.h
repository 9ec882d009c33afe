/*
 * Hands an entity the list of part models that belong to a gun detail.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/GunModel/GunPartModel.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The part models a detail places on the gun model.
class GunDetailModelInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GunDetailModelInstaller> type) {
        type.Field("gunPartModels", &GunDetailModelInstaller::_gunPartModels);
    }

    // Weak references, locked one by one during Install. An expired one still takes its place in
    // the resulting list, as a null entry.
    std::vector<std::weak_ptr<GunPartModel>> _gunPartModels;
};

} // namespace Game::Gameplay
