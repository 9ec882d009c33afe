#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/Systems/IFixedUpdateSystem.h"

namespace Corvel::Contexts {

// An IFixedUpdateSystem that calls a callback; it needs one (an empty one throws when ticked).
class FixedUpdateSystem : public virtual IFixedUpdateSystem {
public:
    explicit FixedUpdateSystem(Engine::Action<IContext&, float> action) : _action(std::move(action)) {}

    void FixedUpdate(IContext& context, float deltaTime) override {
        _action(context, deltaTime);
    }

private:
    Engine::Action<IContext&, float> _action;
};

} // namespace Corvel::Contexts
