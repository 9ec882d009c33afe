#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Core::Player {

// Adds its configured value, a 3D vector variable (watchable through the keys' interface), under `id`; a new one when the data gives none.
class ReactiveVectorInstaller : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::ReactiveVariable<Engine::Vector3>> {
public:
    ReactiveVectorInstaller() : ValueEntityInstaller(std::make_shared<Corvel::Elements::ReactiveVariable<Engine::Vector3>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Core::Player
