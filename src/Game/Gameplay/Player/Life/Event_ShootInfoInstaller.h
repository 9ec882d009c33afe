#pragma once

#include <memory>

#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds an event of shots (a new one unless data gives it) under the configured key. Data: "id", "value".
class Event_ShootInfoInstaller : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>> {
public:
    Event_ShootInfoInstaller() : ValueEntityInstaller(std::make_shared<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
