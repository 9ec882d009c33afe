#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace Engine::Detail {

// State shared by every coroutine of the engine (tasks and routines). Every co_await inside one
// goes through await_transform, so the promise always knows whether its body is running: a
// coroutine that is stopped while running cannot be destroyed under its own feet, so it is only
// marked and destroys itself at its next suspension.
struct PromiseBase {
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase(); // leaves the detached list (TaskScheduler.cpp)

    template <class A>
    auto await_transform(A&& awaitable);

    std::coroutine_handle<> self;
    // Resumed when the coroutine finishes (the one awaiting a task).
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool running = true;        // between a resumption and the next suspension
    bool stopRequested = false; // stopped while running: destroyed at its next suspension
    bool detached = false;      // nobody holds the task: it destroys itself when it finishes
    bool errorObserved = false;

    // The list of detached tasks, so a reset can stop them.
    PromiseBase* prevDetached = nullptr;
    PromiseBase* nextDetached = nullptr;
    bool inDetachedList = false;
};

// Destroys a coroutine suspended at the current point (stop requested while it ran).
void DestroyStopped(PromiseBase& promise) noexcept;

// The awaiter of an awaitable: its operator co_await (member or free, found by argument-dependent
// lookup), else the awaitable itself.
template <class A>
decltype(auto) GetAwaiter(A&& awaitable) {
    if constexpr (requires { static_cast<A&&>(awaitable).operator co_await(); })
        return static_cast<A&&>(awaitable).operator co_await();
    else if constexpr (requires { operator co_await(static_cast<A&&>(awaitable)); })
        return operator co_await(static_cast<A&&>(awaitable));
    else
        return static_cast<A&&>(awaitable);
}

// Wraps an awaiter to keep the promise's running flag and to honour a stop that came while the
// coroutine ran. The awaiter is held by value (a copy of a reused awaitable object is a fresh
// wait), so the same wait object can be awaited again and again.
template <class Awaiter>
class Tracked {
public:
    Tracked(Awaiter awaiter, PromiseBase& promise) : _awaiter(std::move(awaiter)), _promise(&promise) {}

    bool await_ready() {
        if (_promise->stopRequested) return false;
        return _awaiter.await_ready();
    }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) {
        PromiseBase& promise = *_promise;
        promise.running = false;
        if (promise.stopRequested) {
            DestroyStopped(promise); // destroys this awaiter too: touch nothing after it
            return std::noop_coroutine();
        }
        using Result = decltype(_awaiter.await_suspend(handle));
        try {
            if constexpr (std::is_void_v<Result>) {
                _awaiter.await_suspend(handle);
                return std::noop_coroutine();
            } else if constexpr (std::is_same_v<Result, bool>) {
                if (_awaiter.await_suspend(handle)) return std::noop_coroutine();
                return handle;
            } else {
                return _awaiter.await_suspend(handle);
            }
        } catch (...) {
            promise.running = true;
            throw;
        }
    }

    decltype(auto) await_resume() {
        _promise->running = true;
        return _awaiter.await_resume();
    }

private:
    Awaiter _awaiter;
    PromiseBase* _promise;
};

template <class A>
auto PromiseBase::await_transform(A&& awaitable) {
    using Awaiter = std::remove_cvref_t<decltype(GetAwaiter(static_cast<A&&>(awaitable)))>;
    return Tracked<Awaiter>(GetAwaiter(static_cast<A&&>(awaitable)), *this);
}

} // namespace Engine::Detail
