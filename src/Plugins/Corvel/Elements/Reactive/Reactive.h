#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Elements/Reactive/IReactive.h"

namespace Corvel::Elements {

// IReactive over two callbacks that receive each subscription and unsubscription;
// Reactive<> watches callbacks without arguments. An absent callback does nothing.
template <class... Args>
class Reactive : public virtual IReactive<Args...> {
public:
    using Callback = Engine::Action<Args...>;
    using SubscribeCallback = Engine::Action<Callback>;

    Reactive() = default;
    Reactive(SubscribeCallback subscribe, SubscribeCallback unsubscribe)
        : _subscribe(std::move(subscribe)), _unsubscribe(std::move(unsubscribe)) {}

    void Compose(SubscribeCallback subscribe, SubscribeCallback unsubscribe) {
        _subscribe = std::move(subscribe);
        _unsubscribe = std::move(unsubscribe);
    }

    void Subscribe(const Callback& action) override {
        if (_subscribe) _subscribe(action);
    }

    void Unsubscribe(const Callback& action) override {
        if (_unsubscribe) _unsubscribe(action);
    }

private:
    SubscribeCallback _subscribe;
    SubscribeCallback _unsubscribe;
};

} // namespace Corvel::Elements
