#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Corvel::Contexts {

// An IInitSystem that calls a callback; without one it does nothing.
class InitSystem : public virtual IInitSystem {
public:
    explicit InitSystem(Engine::Action<IContext&> action) : _action(std::move(action)) {}

    void Init(IContext& context) override {
        if (_action) _action(context);
    }

private:
    Engine::Action<IContext&> _action;
};

} // namespace Corvel::Contexts
