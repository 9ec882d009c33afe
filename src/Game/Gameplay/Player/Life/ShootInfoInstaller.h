#pragma once

#include <memory>

#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds a reactive variable of a shot (a new one unless data gives it) under the configured key. Data: "id", "value".
class ShootInfoInstaller : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::ReactiveVariable<std::shared_ptr<ShootInfo>>> {
public:
    ShootInfoInstaller() : ValueEntityInstaller(std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<ShootInfo>>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
