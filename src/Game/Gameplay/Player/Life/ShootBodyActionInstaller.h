#pragma once

#include <memory>

#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds the event of shots delivered to the body (a new one unless data gives it) under the configured key. Data: "id", "value".
class ShootBodyActionInstaller : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>> {
public:
    ShootBodyActionInstaller() : ValueEntityInstaller(std::make_shared<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
