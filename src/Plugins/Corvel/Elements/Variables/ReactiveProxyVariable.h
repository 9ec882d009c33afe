#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Corvel::Elements {

// A reactive variable whose storage and notification are its owner's callbacks.
// An absent callback makes its operation do nothing (a read gives the default of T).
template <class T>
class ReactiveProxyVariable : public virtual IReactiveVariable<T> {
public:
    using Getter = Engine::Delegate<T()>;
    using Setter = Engine::Action<T>;
    using Callback = Engine::Action<T>;
    using SubscribeCallback = Engine::Action<Callback>;

    ReactiveProxyVariable() = default;
    ReactiveProxyVariable(Getter getter, Setter setter, SubscribeCallback subscribe, SubscribeCallback unsubscribe) {
        Compose(std::move(getter), std::move(setter), std::move(subscribe), std::move(unsubscribe));
    }

    void Compose(Getter getter, Setter setter, SubscribeCallback subscribe, SubscribeCallback unsubscribe) {
        _getter = std::move(getter);
        _setter = std::move(setter);
        _subscribe = std::move(subscribe);
        _unsubscribe = std::move(unsubscribe);
    }

    T Value() const override { return _getter ? _getter() : T(); }

    void SetValue(T value) override {
        if (_setter) _setter(std::move(value));
    }

    void Subscribe(const Callback& action) override {
        if (_subscribe) _subscribe(action);
    }

    void Unsubscribe(const Callback& action) override {
        if (_unsubscribe) _unsubscribe(action);
    }

private:
    Getter _getter;
    Setter _setter;
    SubscribeCallback _subscribe;
    SubscribeCallback _unsubscribe;
};

} // namespace Corvel::Elements
