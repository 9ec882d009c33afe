/*
 * Declares the editing side of expressions for zero, one and two arguments, while evaluation comes
 * from the inherited value or function interface. The number of template arguments picks the form.
 */
#pragma once

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Elements/Functions/IFunction.h"
#include "Plugins/Corvel/Elements/Values/IConst.h"

namespace Corvel::Elements {

// A function combined from an ordered list of member callbacks; the result type comes
// last: IExpression<T>, IExpression<T, R>, IExpression<T1, T2, R>.
template <class... Ts>
class IExpression;

// Without arguments the base is IConst, so the expression can itself be read as a value.
template <class T>
class IExpression<T> : public virtual IConst<T> {
public:
    using Member = Engine::Delegate<T()>;

    // In AbstractExpression duplicates are kept: a callback appended twice is evaluated twice and
    // needs two Remove calls.
    virtual void Append(const Member& member) = 0;
    virtual void Remove(const Member& member) = 0;
    virtual bool Contains(const Member& member) const = 0;
};

template <class T, class R>
class IExpression<T, R> : public virtual IFunction<T, R> {
public:
    using Member = Engine::Delegate<R(T)>;

    virtual void Append(const Member& member) = 0;
    virtual void Remove(const Member& member) = 0;
    virtual bool Contains(const Member& member) const = 0;
};

template <class T1, class T2, class R>
class IExpression<T1, T2, R> : public virtual IFunction<T1, T2, R> {
public:
    using Member = Engine::Delegate<R(T1, T2)>;

    virtual void Append(const Member& member) = 0;
    virtual void Remove(const Member& member) = 0;
    virtual bool Contains(const Member& member) const = 0;
};

} // namespace Corvel::Elements
