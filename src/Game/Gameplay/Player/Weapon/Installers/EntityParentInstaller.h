/*
 * Records a scene entity as the parent of the entity being installed.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The entity's parent: a weapon names its hero.
class EntityParentInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<EntityParentInstaller> type) {
        type.Field("sceneEntity", &EntityParentInstaller::_sceneEntity);
    }

    // Weak, so naming a parent does not keep it alive. It is locked during Install, and an unset
    // or expired reference passes a null pointer on.
    std::weak_ptr<Corvel::Entities::SceneEntity> _sceneEntity;
};

} // namespace Game::Gameplay
