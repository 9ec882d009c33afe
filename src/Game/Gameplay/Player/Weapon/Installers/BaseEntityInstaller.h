/*
 * Puts an entity's scene object, two transforms and tags in place. Installers that read the
 * transform back, as GunDetailRendererInstaller does, need it to have been added earlier.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"
#include "Plugins/Corvel/Entities/Installers/TagEntityInstaller.h"

namespace Game::Gameplay {

// Any entity's scene object, root and visual root, then its tags.
class BaseEntityInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<BaseEntityInstaller> type) {
        type.Field("root", &BaseEntityInstaller::_root)
            .Field("visualRoot", &BaseEntityInstaller::_visualRoot)
            .Field("tagEntityInstaller", &BaseEntityInstaller::_tagEntityInstaller);
    }

    // Weak, so the installer does not keep the transform alive; it is locked during Install.
    std::weak_ptr<Engine::Transform> _root;
    std::weak_ptr<Engine::Transform> _visualRoot;
    // Created up front; if it is set to null, Install skips the tags.
    std::shared_ptr<Corvel::Entities::TagEntityInstaller> _tagEntityInstaller = std::make_shared<Corvel::Entities::TagEntityInstaller>();
};

} // namespace Game::Gameplay
