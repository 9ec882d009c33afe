#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Corvel::Entities {

// Adds a configured scene component as a value.
class ComponentEntityInstaller : public ValueEntityInstaller<Engine::Component> {
public:
    using ValueEntityInstaller<Engine::Component>::ValueEntityInstaller;
};

} // namespace Corvel::Entities
