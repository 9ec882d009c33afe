/*
 * Installs a reactive variable that holds an entity, starting from a weak reference to a scene
 * entity. The reference is resolved in Install, and each call makes a new variable.
 */
#pragma once

#include <memory>
#include <utility>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Corvel::Extensions {

// Adds under `id` a new ReactiveVariable<EntityPtr> whose value is `initialEntity` (the scene
// entity component, or null).
class ReactiveEntity_EntityInstaller : public virtual Entities::IEntityInstaller {
public:
    ReactiveEntity_EntityInstaller() = default;
    ReactiveEntity_EntityInstaller(int id, std::weak_ptr<Entities::SceneEntity> initialEntity)
        : _id(id), _initialEntity(std::move(initialEntity)) {}

    void Install(Entities::IEntity& entity) override {
        // Locking here rather than in the constructor means an entity destroyed before
        // installation yields a null start value. Until then the installer does not keep the scene
        // entity alive.
        entity.AddValue(_id, std::make_shared<Elements::ReactiveVariable<Entities::EntityPtr>>(_initialEntity.lock()));
    }

    static void Register(Engine::TypeBuilder<ReactiveEntity_EntityInstaller> type) {
        type.Field("id", &ReactiveEntity_EntityInstaller::_id).Field("initialEntity", &ReactiveEntity_EntityInstaller::_initialEntity);
    }

private:
    int _id = -1;
    std::weak_ptr<Entities::SceneEntity> _initialEntity;
};

} // namespace Corvel::Extensions
