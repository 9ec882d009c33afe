#pragma once

#include "Engine/UI/Button.h"
#include "Plugins/Corvel/UI/ValueInstaller.h"

namespace Corvel::UI {

// Puts a UI button into the view.
class ButtonInstaller : public ValueInstaller<Engine::UI::Button> {
public:
    using ValueInstaller<Engine::UI::Button>::ValueInstaller;
};

} // namespace Corvel::UI
