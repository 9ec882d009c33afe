#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"

namespace Corvel::Contexts {

// An IDisposeSystem that calls a callback; without one it does nothing.
class DisposeSystem : public virtual IDisposeSystem {
public:
    explicit DisposeSystem(Engine::Action<IContext&> action) : _action(std::move(action)) {}

    void Dispose(IContext& context) override {
        if (_action) _action(context);
    }

private:
    Engine::Action<IContext&> _action;
};

} // namespace Corvel::Contexts
