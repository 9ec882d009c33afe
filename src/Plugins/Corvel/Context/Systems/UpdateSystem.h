#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/Systems/IUpdateSystem.h"

namespace Corvel::Contexts {

// An IUpdateSystem that calls a callback; it needs one (an empty one throws when ticked).
class UpdateSystem : public virtual IUpdateSystem {
public:
    explicit UpdateSystem(Engine::Action<IContext&, float> action) : _action(std::move(action)) {}

    void Update(IContext& context, float deltaTime) override {
        _action(context, deltaTime);
    }

private:
    Engine::Action<IContext&, float> _action;
};

} // namespace Corvel::Contexts
