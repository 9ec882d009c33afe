/*
 * Installs a reactive list of entities whose starting content comes from weak references to scene
 * entities. Install resolves the references at that moment and moves the result into a new list,
 * so each entity gets a list of its own.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveList.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Corvel::Extensions {

// Adds under `id` a new ReactiveList<EntityPtr> holding the `initialEntities` scene entity
// components in order.
class EntityReactiveList_EntityInstaller : public virtual Entities::IEntityInstaller {
public:
    using EntityList = std::vector<std::weak_ptr<Entities::SceneEntity>>;

    EntityReactiveList_EntityInstaller() = default;
    EntityReactiveList_EntityInstaller(int id, EntityList initialEntities)
        : _id(id), _initialEntities(std::move(initialEntities)) {}

    void Install(Entities::IEntity& entity) override {
        std::vector<Entities::EntityPtr> items;
        items.reserve(_initialEntities.size());
        // A reference that is unset or expired locks to null and is still pushed, which keeps
        // positions: {A, expired, B} becomes {A, null, B}. Readers of the list must therefore
        // expect null entries.
        for (const auto& initial : _initialEntities) items.push_back(initial.lock());
        entity.AddValue(_id, std::make_shared<Elements::ReactiveList<Entities::EntityPtr>>(std::move(items)));
    }

    static void Register(Engine::TypeBuilder<EntityReactiveList_EntityInstaller> type) {
        type.Field("id", &EntityReactiveList_EntityInstaller::_id)
            .Field("initialEntities", &EntityReactiveList_EntityInstaller::_initialEntities);
    }

private:
    int _id = -1;
    EntityList _initialEntities;
};

} // namespace Corvel::Extensions
