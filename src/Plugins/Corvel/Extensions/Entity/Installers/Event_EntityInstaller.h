/*
 * Installs an event without arguments and subscribes the configured actions to it. The event is
 * created with the installer; Install stores it under the id, then SubscribeAllBy asks each action
 * record for a callback bound to the entity.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Corvel::Extensions {

// Adds its event under `id`, then subscribes its action records. An event that was not stored
// is left unwired.
class Event_EntityInstaller : public Entities::ValueEntityInstaller<Elements::Event<>> {
public:
    using ActionList = std::vector<std::shared_ptr<IEntityActionAsset<>>>;

    Event_EntityInstaller() : ValueEntityInstaller(std::make_shared<Elements::Event<>>()) {}
    Event_EntityInstaller(int id, ActionList actions)
        : ValueEntityInstaller(id, std::make_shared<Elements::Event<>>()), _actions(std::move(actions)) {}

    void Install(Entities::IEntity& entity) override {
        // The order matters: a refused key returns before any action record is asked for its
        // callback. A null event goes to AddValue as well, but is never dereferenced.
        if (!entity.AddValue(_id, _value) || !_value) return;
        SubscribeAllBy(*_value, _actions, entity);
    }

    static void Register(Engine::TypeBuilder<Event_EntityInstaller> type) {
        type.Base<ValueEntityInstaller<Elements::Event<>>>().Field("actions", &Event_EntityInstaller::_actions);
    }

private:
    ActionList _actions;
};

} // namespace Corvel::Extensions
