/*
 * Installs an event that carries an entity, together with two kinds of reactions to it. The event
 * is created with the installer and stored under the id. Install then subscribes both action lists
 * through SubscribeAllBy, which picks its overload from the type of the records: callbacks without
 * arguments are wrapped to drop the event's entity, the others are subscribed directly.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset_Entity.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Corvel::Extensions {

// Adds its entity event under `id`, then subscribes the base actions (which ignore the event's
// entity) and the target actions (which receive it). An event that was not stored is left
// unwired.
class EntityEvent_EntityInstaller : public Entities::ValueEntityInstaller<Elements::Event<Entities::EntityPtr>> {
public:
    using ActionList = std::vector<std::shared_ptr<IEntityActionAsset<>>>;
    using TargetActionList = std::vector<std::shared_ptr<Entities::IEntityActionAsset_Entity>>;

    EntityEvent_EntityInstaller() : ValueEntityInstaller(std::make_shared<Elements::Event<Entities::EntityPtr>>()) {}
    EntityEvent_EntityInstaller(int id, ActionList baseActions, TargetActionList targetActions)
        : ValueEntityInstaller(id, std::make_shared<Elements::Event<Entities::EntityPtr>>()),
          _baseActions(std::move(baseActions)),
          _targetActions(std::move(targetActions)) {}

    void Install(Entities::IEntity& entity) override {
        // Actions are created only after the event is stored, so a taken key leaves no
        // subscriptions behind. The null test guards the dereferences below.
        if (!entity.AddValue(_id, _value) || !_value) return;
        // Null records are skipped: base actions {A, null} and target actions {B} give two
        // subscriptions, A before B.
        SubscribeAllBy(*_value, _baseActions, entity);
        SubscribeAllBy(*_value, _targetActions, entity);
    }

    static void Register(Engine::TypeBuilder<EntityEvent_EntityInstaller> type) {
        type.Base<ValueEntityInstaller<Elements::Event<Entities::EntityPtr>>>()
            .Field("baseActions", &EntityEvent_EntityInstaller::_baseActions)
            .Field("targetActions", &EntityEvent_EntityInstaller::_targetActions);
    }

private:
    ActionList _baseActions;
    TargetActionList _targetActions;
};

} // namespace Corvel::Extensions
