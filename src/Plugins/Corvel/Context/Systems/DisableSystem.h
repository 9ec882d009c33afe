#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/Systems/IDisableSystem.h"

namespace Corvel::Contexts {

// An IDisableSystem that calls a callback; without one it does nothing.
class DisableSystem : public virtual IDisableSystem {
public:
    explicit DisableSystem(Engine::Action<IContext&> action) : _action(std::move(action)) {}

    void Disable(IContext& context) override {
        if (_action) _action(context);
    }

private:
    Engine::Action<IContext&> _action;
};

} // namespace Corvel::Contexts
