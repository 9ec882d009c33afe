#pragma once

#include "Engine/UI/Text.h"
#include "Plugins/Corvel/UI/ValueInstaller.h"

namespace Corvel::UI {

// Puts a UI text into the view.
class TextInstaller : public ValueInstaller<Engine::UI::Text> {
public:
    using ValueInstaller<Engine::UI::Text>::ValueInstaller;
};

} // namespace Corvel::UI
