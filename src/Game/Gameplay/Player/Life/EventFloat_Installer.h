#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds an event of float (a new one unless data gives it) under the configured key. Data: "id", "value".
class EventFloat_Installer : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::Event<float>> {
public:
    EventFloat_Installer() : ValueEntityInstaller(std::make_shared<Corvel::Elements::Event<float>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
