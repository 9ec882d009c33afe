#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Elements/Variables/IVariable.h"

namespace Corvel::Elements {

// A variable whose storage is its owner's: reads call the getter, writes the setter.
template <class T>
class ProxyVariable : public virtual IVariable<T> {
public:
    using Getter = Engine::Delegate<T()>;
    using Setter = Engine::Action<T>;

    ProxyVariable() = default;
    ProxyVariable(Getter getter, Setter setter) : _getter(std::move(getter)), _setter(std::move(setter)) {}

    void Compose(Getter getter, Setter setter) {
        _getter = std::move(getter);
        _setter = std::move(setter);
    }

    T Value() const override { return _getter ? _getter() : T(); }

    void SetValue(T value) override {
        if (_setter) _setter(std::move(value));
    }

private:
    Getter _getter;
    Setter _setter;
};

} // namespace Corvel::Elements
