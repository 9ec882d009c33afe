/*
 * Adapts a stored callback to the function interface for zero, one or two arguments. The callback
 * can be given at construction or replaced later through Compose, and Invoke checks for it on each
 * call.
 */
#pragma once

#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Elements/Functions/IFunction.h"

namespace Corvel::Elements {

// IFunction over a callback: Function<R>, Function<T, R>, Function<T1, T2, R>.
// Without a callback the result is the default of R.
template <class... Ts>
class Function;

template <class R>
class Function<R> : public virtual IFunction<R> {
public:
    using Callback = Engine::Delegate<R()>;

    Function() = default;
    explicit Function(Callback func) : _func(std::move(func)) {}

    // Composing with an empty callback brings back the default result.
    void Compose(Callback func) { _func = std::move(func); }

    // R() value-initializes, so a missing callback gives 0 for int and false for bool; R must be
    // default constructible.
    R Invoke() const override { return _func ? _func() : R(); }
    // Goes through the virtual Invoke, so a derived class that overrides Invoke changes both.
    R Value() const { return Invoke(); }

private:
    Callback _func;
};

template <class T, class R>
class Function<T, R> final : public virtual IFunction<T, R> {
public:
    using Callback = Engine::Delegate<R(T)>;

    Function() = default;
    explicit Function(Callback func) : _func(std::move(func)) {}

    void Compose(Callback func) { _func = std::move(func); }

    // The argument is this call's own copy and is used once, so it can be moved on.
    R Invoke(T args) const override { return _func ? _func(std::move(args)) : R(); }

private:
    Callback _func;
};

template <class T1, class T2, class R>
class Function<T1, T2, R> final : public virtual IFunction<T1, T2, R> {
public:
    using Callback = Engine::Delegate<R(T1, T2)>;

    Function() = default;
    explicit Function(Callback func) : _func(std::move(func)) {}

    void Compose(Callback func) { _func = std::move(func); }

    R Invoke(T1 args1, T2 args2) const override {
        return _func ? _func(std::move(args1), std::move(args2)) : R();
    }

private:
    Callback _func;
};

} // namespace Corvel::Elements
