#pragma once

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Utils/DelegateUtils.h"
#include "Plugins/Corvel/Elements/Variables/IVariable.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// A vector variable that drops moves shorter than 1e-5: a write is a change unless the vectors
// are equal by the engine's approximate == (squared distance below 9.9999994e-11; a NaN distance
// is a change). Through the interfaces it is only an IVariable: subscribing needs the class
// itself.
template <class V>
class ReactiveVector : public virtual IVariable<V> {
public:
    using Callback = Engine::Action<V>;

    ReactiveVector() = default;
    explicit ReactiveVector(V value) : _value(value) {}

    V Value() const override { return _value; }

    void SetValue(V value) override {
        if (_value == value) return;
        _value = value;
        _onChanged.Invoke(value);
    }

    void Subscribe(const Callback& listener) { _onChanged.Subscribe(listener); }
    void Unsubscribe(const Callback& listener) { _onChanged.Unsubscribe(listener); }
    void Dispose() { DelegateUtils::Dispose(_onChanged); }

    // Configuration data stores the initial value only; loading it raises nothing.
    static void Register(Engine::TypeBuilder<ReactiveVector> type) { type.Field("value", &ReactiveVector::_value); }

private:
    Engine::Signal<V> _onChanged;
    V _value;
};

} // namespace Corvel::Elements
