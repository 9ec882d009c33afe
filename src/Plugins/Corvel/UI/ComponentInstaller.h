#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/UI/ValueInstaller.h"

namespace Corvel::UI {

// Puts a scene component into the view.
class ComponentInstaller : public ValueInstaller<Engine::Component> {
public:
    using ValueInstaller<Engine::Component>::ValueInstaller;
};

} // namespace Corvel::UI
