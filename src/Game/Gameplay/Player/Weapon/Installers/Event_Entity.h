/*
 * Pairs one event with a list of action assets. Install subscribes the actions made for an entity
 * and returns the event, as EntityLifeInstaller uses it for the death action.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/Gameplay/Player/Weapon/Installers/EntityInstaller.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// An event that runs the actions its assets create for the entity.
class Event_Entity final : public EntityInstaller<Corvel::Elements::Event<>> {
public:
    using ActionList = std::vector<std::shared_ptr<Corvel::Extensions::IEntityActionAsset<>>>;

    // The event is made once per installer, so repeated Install calls return the same object.
    Event_Entity() : EntityInstaller(std::make_shared<Corvel::Elements::Event<>>()) {}

    std::shared_ptr<Corvel::Elements::Event<>> Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<Event_Entity> type) {
        type.Base<EntityInstaller<Corvel::Elements::Event<>>>().Field("actions", &Event_Entity::_actions);
    }

private:
    ActionList _actions;
};

} // namespace Game::Gameplay
