#pragma once

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Utils/DelegateUtils.h"

namespace Corvel::Elements {

// An ordered callback list that is raised by Invoke; Event<> takes no arguments.
// A raise walks the list as it was when the raise began and allocates nothing.
// IAction comes first so it shares the event's own address: a raise through it (as game code
// raises) lands on Invoke without a thunk that looks up where the event starts.
template <class... Args>
class Event : public virtual IAction<Args...>, public virtual IEvent<Args...> {
public:
    using Callback = Engine::Action<Args...>;

    Event() = default;

    void Subscribe(const Callback& action) override { _onEvent.Subscribe(action); }
    void Unsubscribe(const Callback& action) override { _onEvent.Unsubscribe(action); }
    void Invoke(Args... args) override { _onEvent.Invoke(args...); }
    virtual void Dispose() { DelegateUtils::Dispose(_onEvent); }

private:
    Engine::Signal<Args...> _onEvent;
};

} // namespace Corvel::Elements
