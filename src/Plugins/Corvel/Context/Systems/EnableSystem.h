#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/Systems/IEnableSystem.h"

namespace Corvel::Contexts {

// An IEnableSystem that calls a callback; without one it does nothing.
class EnableSystem : public virtual IEnableSystem {
public:
    explicit EnableSystem(Engine::Action<IContext&> action) : _action(std::move(action)) {}

    void Enable(IContext& context) override {
        if (_action) _action(context);
    }

private:
    Engine::Action<IContext&> _action;
};

} // namespace Corvel::Contexts
