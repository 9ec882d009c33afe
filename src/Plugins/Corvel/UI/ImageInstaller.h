#pragma once

#include "Engine/UI/Image.h"
#include "Plugins/Corvel/UI/ValueInstaller.h"

namespace Corvel::UI {

// Puts a UI image into the view.
class ImageInstaller : public ValueInstaller<Engine::UI::Image> {
public:
    using ValueInstaller<Engine::UI::Image>::ValueInstaller;
};

} // namespace Corvel::UI
