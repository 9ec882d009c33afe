#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/Systems/ILateUpdateSystem.h"

namespace Corvel::Contexts {

// An ILateUpdateSystem that calls a callback; it needs one (an empty one throws when ticked).
class LateUpdateSystem : public virtual ILateUpdateSystem {
public:
    explicit LateUpdateSystem(Engine::Action<IContext&, float> action) : _action(std::move(action)) {}

    void LateUpdate(IContext& context, float deltaTime) override {
        _action(context, deltaTime);
    }

private:
    Engine::Action<IContext&, float> _action;
};

} // namespace Corvel::Contexts
