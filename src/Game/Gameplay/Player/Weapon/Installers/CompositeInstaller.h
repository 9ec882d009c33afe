/*
 * Chains scene installers so that several can build one entity. Order matters wherever a later
 * installer reads a value that an earlier one added.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// Runs its scene installers in list order.
class CompositeInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<CompositeInstaller> type) {
        type.Field("installPipeline", &CompositeInstaller::_installPipeline);
    }

    // Weak entries: one that has expired when its turn comes is skipped.
    std::vector<std::weak_ptr<Corvel::Entities::SceneEntityInstallerBase>> _installPipeline;
};

} // namespace Game::Gameplay
