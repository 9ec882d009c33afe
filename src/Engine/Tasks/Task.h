#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Engine/Tasks/AsyncResult.h"
#include "Engine/Tasks/Detail/PromiseBase.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        return FinishTask(handle.promise());
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskPromise : PromiseBase {
    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class U = T>
        requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

    const T& Value() {
        Rethrow();
        return *_value;
    }
    T TakeValue() {
        Rethrow();
        return std::move(*_value);
    }

private:
    void Rethrow() {
        if (error) {
            errorObserved = true;
            std::rethrow_exception(error);
        }
    }
    std::optional<T> _value;
};

template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void return_void() const noexcept {}

    void Value() {
        if (error) {
            errorObserved = true;
            std::rethrow_exception(error);
        }
    }
    void TakeValue() { Value(); }
};

// Awaits a task: at once when it has finished, otherwise the task resumes the awaiter when it
// finishes. Destroyed while waiting (the awaiter was stopped), it takes itself off the task.
template <class T, bool Move>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> task) : _task(task) {
        if (!_task) throw InvalidOperationException("The task is empty.");
    }
    TaskAwaiter(TaskAwaiter&& other) noexcept : _task(other._task) {}
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() {
        if (_waiting && !_task.done()) _task.promise().continuation = nullptr;
    }

    bool await_ready() const noexcept { return _task.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        auto& promise = _task.promise();
        if (promise.continuation) throw InvalidOperationException("The task is awaited already.");
        promise.continuation = awaiting;
        _waiting = true;
    }
    decltype(auto) await_resume() {
        _waiting = false;
        if constexpr (Move)
            return _task.promise().TakeValue();
        else
            return _task.promise().Value();
    }

private:
    std::coroutine_handle<TaskPromise<T>> _task;
    bool _waiting = false;
};

} // namespace Detail

// An asynchronous operation written as a coroutine. It starts at once, in the call, and runs
// on the main loop to its first wait; a task whose waits are all over already finishes inside
// the call. co_await gives its result or rethrows its exception.
//  - Dropping the task before it finishes lets it run on (fire and forget); its failure then
//    goes to TaskScheduler's unobserved-error handler, as does the failure of a finished task
//    that nobody read.
//  - A task dropped by a coroutine that is being stopped (a routine of a disabled component)
//    is stopped with it: its frame is destroyed and it never resumes.
//  - One awaiter at a time; the task must outlive its awaiting.
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    bool IsDone() const noexcept { return _handle && _handle.done(); }
    bool IsFaulted() const noexcept { return IsDone() && _handle.promise().error != nullptr; }

    // The result of a finished task; rethrows its exception. Throws InvalidOperationException
    // while it has not finished.
    decltype(auto) Result() const& {
        if (!IsDone()) throw InvalidOperationException("The task has not finished.");
        return _handle.promise().Value();
    }

    Detail::TaskAwaiter<T, false> operator co_await() & { return Detail::TaskAwaiter<T, false>(_handle); }
    Detail::TaskAwaiter<T, true> operator co_await() && { return Detail::TaskAwaiter<T, true>(_handle); }

private:
    friend promise_type;
    explicit Task(Handle handle) noexcept : _handle(handle) {}

    void Release() noexcept {
        Handle handle = std::exchange(_handle, {});
        if (!handle) return;
        promise_type& promise = handle.promise();
        if (handle.done()) {
            if (promise.error && !promise.errorObserved) TaskScheduler::ReportUnobservedError(promise.error);
            handle.destroy();
        } else if (Detail::IsCancelling()) {
            Detail::CancelCoroutine(promise);
        } else {
            Detail::DetachTask(promise);
        }
    }

    Handle _handle;
};

namespace Detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    self = handle;
    return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    self = handle;
    return Task<void>(handle);
}

// Awaits an engine operation (an AsyncResult: file and web calls, resource and scene loads):
// at once when it is done, otherwise resumed by its completion on the main loop, and gives its
// result. A stopped awaiter is never resumed. Awaiting a null operation throws
// NullReferenceException in the awaiting coroutine.
template <class T>
class OperationAwaiter {
public:
    explicit OperationAwaiter(AsyncResultPtr<T> operation) : _operation(std::move(operation)) {}
    OperationAwaiter(OperationAwaiter&& other) noexcept : _operation(std::move(other._operation)) {}
    OperationAwaiter& operator=(OperationAwaiter&&) = delete;
    ~OperationAwaiter() {
        if (_waiting) *_waiting = nullptr;
    }

    bool await_ready() const {
        if (!_operation) throw NullReferenceException("The awaited operation is null.");
        return _operation->IsDone();
    }
    void await_suspend(std::coroutine_handle<> awaiting) {
        _waiting = std::make_shared<std::coroutine_handle<>>(awaiting);
        _operation->Then([waiting = _waiting](const T&) {
            if (std::coroutine_handle<> handle = std::exchange(*waiting, {})) handle.resume();
        });
    }
    T await_resume() {
        _waiting.reset();
        return _operation->Result();
    }

private:
    AsyncResultPtr<T> _operation;
    std::shared_ptr<std::coroutine_handle<>> _waiting;
};

template <class T>
T ResultTypeOf(const AsyncResult<T>*);

template <class Operation>
using OperationResult = decltype(ResultTypeOf(static_cast<const Operation*>(nullptr)));

} // namespace Detail

template <class Operation>
    requires requires { typename Detail::OperationResult<Operation>; }
Detail::OperationAwaiter<Detail::OperationResult<Operation>> operator co_await(std::shared_ptr<Operation> operation) {
    return Detail::OperationAwaiter<Detail::OperationResult<Operation>>(std::move(operation));
}

} // namespace Engine
