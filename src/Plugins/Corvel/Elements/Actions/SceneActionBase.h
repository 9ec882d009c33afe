#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Corvel::Elements {

// A scene component that configuration can reference as an action.
class SceneActionBase : public Engine::Component, public virtual IAction<> {
public:
    void Invoke() override = 0;
};

} // namespace Corvel::Elements
