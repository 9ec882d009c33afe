/*
 * Holds one value, set at construction or through its registered field, and returns a copy of it
 * from both read methods.
 */
#pragma once

#include <utility>

#include "Plugins/Corvel/Elements/Values/IConst.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

template <class T>
class Const : public virtual IConst<T> {
public:
    // Value-initializes, so a number starts at 0 rather than indeterminate.
    Const() : _value() {}
    explicit Const(T value) : _value(std::move(value)) {}

    T Value() const override { return _value; }
    T Invoke() const override { return _value; }

    static void Register(Engine::TypeBuilder<Const> type) { type.Field("value", &Const::_value); }

private:
    T _value;
};

} // namespace Corvel::Elements
