#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Corvel::Elements {

// IAction over a callback; Command<> takes no arguments. Without a callback, nothing.
template <class... Args>
class Command : public virtual IAction<Args...> {
public:
    using Callback = Engine::Action<Args...>;

    Command() = default;
    explicit Command(Callback action) : _action(std::move(action)) {}

    void Compose(Callback action) { _action = std::move(action); }

    void Invoke(Args... args) override {
        if (_action) _action(std::move(args)...);
    }

private:
    Callback _action;
};

} // namespace Corvel::Elements
