/*
 * Holds a widget event's two kinds of listener and runs them on Invoke. Configured calls are
 * resolved by method name through UICalls and receive their own stored text, not the event's
 * arguments; run-time listeners receive the arguments. Only the configured calls are registered as
 * a data field.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/PersistentCall.h"
#include "Engine/UI/UICalls.h"

namespace Engine::UI {

// A widget's event: the listeners configured in data (field `calls`) run first, in order,
// then the listeners added at run time. RemoveAllListeners removes only the run-time ones.
template <class... Args>
class UIEvent {
public:
    using Listener = Engine::Action<Args...>;

    void AddListener(const Listener& listener) { _listeners.Subscribe(listener); }
    void RemoveListener(const Listener& listener) { _listeners.Unsubscribe(listener); }
    void RemoveAllListeners() noexcept { _listeners.Clear(); }

    // Counts the run-time listeners only; the configured ones are in PersistentCalls.
    std::size_t ListenerCount() const noexcept { return _listeners.Count(); }
    const std::vector<PersistentCall>& PersistentCalls() const noexcept { return _calls; }
    void AddPersistentCall(PersistentCall call) { _calls.push_back(std::move(call)); }

    void Invoke(Args... args) const {
        for (const PersistentCall& call : _calls) {
            // The locked pointer keeps the target alive through the call and the error log, even
            // if the method releases its last other owner.
            auto target = call.target.lock();
            if (!target) continue;
            // A name that does not resolve is logged and the loop goes on, so later listeners
            // still run.
            if (!UICalls::Invoke(*target, call.method, call.stringArgument))
                Engine::Log::Error("UI listener '" + call.method + "' is not a registered method of its target",
                                   target.get());
        }
        _listeners.Invoke(args...);
    }

    static void Register(Engine::TypeBuilder<UIEvent> type) { type.Field("calls", &UIEvent::_calls); }

private:
    std::vector<PersistentCall> _calls;
    Engine::Signal<Args...> _listeners;
};

} // namespace Engine::UI
