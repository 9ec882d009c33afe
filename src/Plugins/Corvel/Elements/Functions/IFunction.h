#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Elements {

// A result computed from zero to two arguments; the result type comes last:
// IFunction<R>, IFunction<T, R>, IFunction<T1, T2, R>.
template <class... Ts>
class IFunction;

template <class R>
class IFunction<R> : public virtual Engine::Object {
public:
    virtual R Invoke() const = 0;
};

template <class T, class R>
class IFunction<T, R> : public virtual Engine::Object {
public:
    virtual R Invoke(T args) const = 0;
};

template <class T1, class T2, class R>
class IFunction<T1, T2, R> : public virtual Engine::Object {
public:
    virtual R Invoke(T1 args1, T2 args2) const = 0;
};

} // namespace Corvel::Elements
