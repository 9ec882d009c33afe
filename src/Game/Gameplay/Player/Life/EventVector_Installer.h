#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds an event of 3D vectors (a new one unless data gives it) under the configured key. Data: "id", "value".
class EventVector_Installer : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::Event<Engine::Vector3>> {
public:
    EventVector_Installer() : ValueEntityInstaller(std::make_shared<Corvel::Elements::Event<Engine::Vector3>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
