#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"
#include "Plugins/Corvel/Elements/Expressions/IExpression.h"
#include "Plugins/Corvel/Elements/Functions/Function.h"
#include "Plugins/Corvel/Elements/Reactive/IReactive.h"
#include "Plugins/Corvel/Elements/Reactive/IReactiveConst.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ProxyVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

// Free operations over the element interfaces. An element callback calls an element's
// Invoke and keeps the element alive; two element callbacks of the same element are equal,
// so Remove, Contains and Unsubscribe find what Append or Subscribe made from it.
namespace Corvel::Elements {

namespace Detail {
// Keeps an element argument out of template deduction, so a pointer to a class converts.
template <class T>
using ElementPtr = std::type_identity_t<std::shared_ptr<T>>;
} // namespace Detail

template <class R>
Engine::Delegate<R()> ElementCallback(const std::shared_ptr<IFunction<R>>& element) {
    if (!element) throw Engine::NullReferenceException();
    return Engine::Delegate<R()>::template Bind<&IFunction<R>::Invoke>(element);
}

template <class T, class R>
Engine::Delegate<R(T)> ElementCallback(const std::shared_ptr<IFunction<T, R>>& element) {
    if (!element) throw Engine::NullReferenceException();
    return Engine::Delegate<R(T)>::template Bind<&IFunction<T, R>::Invoke>(element);
}

template <class... Args>
Engine::Action<Args...> ElementCallback(const std::shared_ptr<IAction<Args...>>& element) {
    if (!element) throw Engine::NullReferenceException();
    return Engine::Action<Args...>::template Bind<&IAction<Args...>::Invoke>(element);
}

// Calls Invoke of each present action, in order.
template <class Range>
void InvokeAll(const Range& actions) {
    for (const auto& action : actions)
        if (action) action->Invoke();
}

template <class T>
void Append(IExpression<T>& expression, Detail::ElementPtr<IFunction<T>> member) {
    expression.Append(ElementCallback(member));
}

template <class T>
void Remove(IExpression<T>& expression, Detail::ElementPtr<IFunction<T>> member) {
    expression.Remove(ElementCallback(member));
}

template <class T>
bool Contains(const IExpression<T>& expression, Detail::ElementPtr<IFunction<T>> member) {
    return expression.Contains(ElementCallback(member));
}

// Appends each present callback, in order.
template <class T, class Range>
    requires std::is_convertible_v<typename Range::value_type, Engine::Delegate<T()>>
void AppendAll(IExpression<T>& expression, const Range& members) {
    for (const auto& member : members)
        if (member) expression.Append(member);
}

// Appends an element callback of each present predicate, in order.
template <class Range>
    requires std::is_convertible_v<typename Range::value_type, std::shared_ptr<IFunction<bool>>>
void AppendAll(IExpression<bool>& expression, const Range& predicates) {
    for (const auto& predicate : predicates)
        if (predicate) expression.Append(ElementCallback(std::shared_ptr<IFunction<bool>>(predicate)));
}

template <class T, class Range>
    requires std::is_convertible_v<typename Range::value_type, std::shared_ptr<IFunction<T, bool>>>
void AppendAll(IExpression<T, bool>& expression, const Range& predicates) {
    for (const auto& predicate : predicates)
        if (predicate) expression.Append(ElementCallback(std::shared_ptr<IFunction<T, bool>>(predicate)));
}

template <class R>
std::shared_ptr<Function<R>> AsFunction(Engine::Delegate<R()> func) {
    return std::make_shared<Function<R>>(std::move(func));
}

// A function that returns func(it), computed at each call.
template <class R, class T>
std::shared_ptr<Function<R>> AsFunction(T it, Engine::Delegate<R(T)> func) {
    return std::make_shared<Function<R>>(Engine::Delegate<R()>([it = std::move(it), func = std::move(func)] { return func(it); }));
}

// The negation of it's current value, read at each call.
inline std::shared_ptr<Function<bool>> AsNot(const std::shared_ptr<IConst<bool>>& it) {
    if (!it) throw Engine::NullReferenceException();
    return std::make_shared<Function<bool>>(Engine::Delegate<bool()>([it] { return !it->Value(); }));
}

template <class... Args>
void Subscribe(IReactive<Args...>& it, Detail::ElementPtr<IAction<Args...>> action) {
    it.Subscribe(ElementCallback(action));
}

template <class... Args>
void Unsubscribe(IReactive<Args...>& it, Detail::ElementPtr<IAction<Args...>> action) {
    it.Unsubscribe(ElementCallback(action));
}

// Subscribes an element callback of each present action, in order.
template <class T, class Range>
void SubscribeAll(IReactive<T>& it, const Range& actions) {
    for (const auto& action : actions)
        if (action) it.Subscribe(ElementCallback(std::shared_ptr<IAction<T>>(action)));
}

// Subscribes, then calls the callback once with the current value.
template <class T>
void Observe(IReactiveConst<T>& it, const Engine::Action<T>& callback) {
    it.Subscribe(callback);
    callback(it.Value());
}

template <class T>
std::shared_ptr<Const<T>> AsValue(T it) {
    return std::make_shared<Const<T>>(std::move(it));
}

template <class T>
std::shared_ptr<ReactiveVariable<T>> AsReactiveVariable(T it) {
    return std::make_shared<ReactiveVariable<T>>(std::move(it));
}

// A proxy whose read returns getter(it) and whose write calls setter(it, value).
template <class R, class T>
std::shared_ptr<ProxyVariable<R>> AsProxyVariable(T it, Engine::Delegate<R(T)> getter, Engine::Action<T, R> setter) {
    return std::make_shared<ProxyVariable<R>>(
        Engine::Delegate<R()>([it, getter = std::move(getter)] { return getter(it); }),
        Engine::Action<R>([it, setter = std::move(setter)](R value) { setter(it, std::move(value)); }));
}

} // namespace Corvel::Elements
