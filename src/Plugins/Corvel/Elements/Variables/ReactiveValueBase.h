#pragma once

#include <utility>

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Utils/DelegateUtils.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// Storage, write and notification shared by the reactive variables; IsChange(old, new)
// is the class's change test. A write that the test rejects stores nothing.
template <class T, class IsChange>
class ReactiveValueBase : public virtual IReactiveVariable<T> {
public:
    using Callback = Engine::Action<T>;

    T Value() const override { return _value; }

    void SetValue(T value) override {
        if (!IsChange{}(_value, value)) return;
        _value = value;
        // Raise with the written value, not the field: a nested write may change the field.
        _onChanged.Invoke(value);
    }

    void Subscribe(const Callback& listener) override { _onChanged.Subscribe(listener); }
    void Unsubscribe(const Callback& listener) override { _onChanged.Unsubscribe(listener); }
    virtual void Dispose() { DelegateUtils::Dispose(_onChanged); }

    // Configuration data stores the initial value only; loading it raises nothing.
    static void Register(Engine::TypeBuilder<ReactiveValueBase> type) { type.Field("value", &ReactiveValueBase::_value); }

protected:
    ReactiveValueBase() : _value() {}
    explicit ReactiveValueBase(T value) : _value(std::move(value)) {}

    Engine::Signal<T> _onChanged;
    T _value;
};

} // namespace Corvel::Elements
