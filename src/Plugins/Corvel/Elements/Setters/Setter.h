#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Elements/Setters/ISetter.h"

namespace Corvel::Elements {

// A write that calls its callback; nothing happens without one.
template <class T>
class Setter : public virtual ISetter<T> {
public:
    using Callback = Engine::Action<T>;

    Setter() = default;
    explicit Setter(Callback action) : _action(std::move(action)) {}

    void Compose(Callback action) { _action = std::move(action); }

    void SetValue(T value) override {
        if (_action) _action(std::move(value));
    }

private:
    Callback _action;
};

} // namespace Corvel::Elements
