#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::UI {

class IView;

// Puts values and behaviours into a view when its configuration is loaded.
class IViewInstaller : public virtual Engine::Object {
public:
    virtual void Install(IView& view) = 0;
};

} // namespace Corvel::UI
