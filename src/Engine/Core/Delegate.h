#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Exceptions.h"

namespace Engine {

template <class Signature>
class Delegate;

// A callable with identity. Three kinds:
//  - a member bound to a receiver: Delegate<void()>::Bind<&T::Method>(receiver); identity is
//    (receiver, member), so binding the same member again matches;
//  - a free function: identity is the function;
//  - a closure (any other callable): identity is the stored closure object, shared by copies
//    of the delegate, so only a copy of the same delegate matches.
// Calling costs one indirect call. The receiver of a bound member is not owned.
template <class R, class... Args>
class Delegate<R(Args...)> {
    using Invoker = R (*)(const void* target, Args... args);

    template <auto Member>
    struct MemberTag {
        static constexpr char tag = 0;
    };
    template <class F>
    struct ClosureTag {
        static constexpr char tag = 0;
    };
    struct FunctionTag {
        static constexpr char tag = 0;
    };

public:
    using FunctionPointer = R (*)(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(FunctionPointer function) {
        if (function == nullptr) return;
        _invoke = &InvokeFunction;
        _target = reinterpret_cast<const void*>(function);
        _tag = &FunctionTag::tag;
    }

    // Any callable object is a closure, captureless lambdas included, so each lambda
    // expression has the identity of the delegate made from it.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_class_v<std::decay_t<F>> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Delegate(F&& closure) {
        using Closure = std::decay_t<F>;
        auto owner = std::make_shared<Closure>(std::forward<F>(closure));
        _target = owner.get();
        _owner = std::move(owner);
        _invoke = &InvokeClosure<Closure>;
        _tag = &ClosureTag<Closure>::tag;
    }

    template <auto Member, class T>
    static Delegate Bind(T* receiver) {
        Delegate d;
        if (receiver == nullptr) return d;
        d._invoke = &InvokeMember<Member, T>;
        d._target = receiver;
        d._tag = &MemberTag<Member>::tag;
        return d;
    }

    // As above, but the delegate keeps the receiver alive; identity is the same (receiver,
    // member), so it matches a plain Bind of the same member on the same receiver.
    template <auto Member, class T>
    static Delegate Bind(std::shared_ptr<T> receiver) {
        Delegate d = Bind<Member>(receiver.get());
        if (d) d._owner = std::const_pointer_cast<std::remove_const_t<T>>(std::move(receiver));
        return d;
    }

    R operator()(Args... args) const {
        if (_invoke == nullptr) throw NullReferenceException();
        return _invoke(_target, std::forward<Args>(args)...);
    }

    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    explicit operator bool() const noexcept { return _invoke != nullptr; }
    bool IsEmpty() const noexcept { return _invoke == nullptr; }

    // Identity only: the receiver (or closure, or function) and the member.
    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a._target == b._target && a._tag == b._tag;
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) noexcept { return a.IsEmpty(); }

    const void* Target() const noexcept { return _target; }

private:
    static R InvokeFunction(const void* target, Args... args) {
        return reinterpret_cast<FunctionPointer>(const_cast<void*>(target))(std::forward<Args>(args)...);
    }

    template <class Closure>
    static R InvokeClosure(const void* target, Args... args) {
        auto& closure = *static_cast<Closure*>(const_cast<void*>(target));
        if constexpr (std::is_void_v<R>)
            std::invoke(closure, std::forward<Args>(args)...);
        else
            return std::invoke(closure, std::forward<Args>(args)...);
    }

    template <auto Member, class T>
    static R InvokeMember(const void* target, Args... args) {
        auto* receiver = static_cast<T*>(const_cast<void*>(target));
        if constexpr (std::is_void_v<R>)
            std::invoke(Member, receiver, std::forward<Args>(args)...);
        else
            return std::invoke(Member, receiver, std::forward<Args>(args)...);
    }

    Invoker _invoke = nullptr;
    const void* _target = nullptr;
    const void* _tag = nullptr;
    std::shared_ptr<void> _owner;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

template <class R, class... Args>
using Func = Delegate<R(Args...)>;

} // namespace Engine
