#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "Engine/Tasks/Detail/PromiseBase.h"

namespace Engine {

class RoutineSet;
class Routine;

namespace Detail {

struct RoutinePromise : PromiseBase {
    RoutinePromise() { running = false; }

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void return_void() const noexcept {}

    RoutineSet* owner = nullptr;
    std::uint64_t id = 0;
};

} // namespace Detail

// A frame-stepped routine: a coroutine that waits with the same awaitables as a task
// (NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, operations, tasks) and runs
// on an owner, a RoutineSet (every component has one: Component::StartRoutine). Calling a
// routine function only makes the routine; it starts when its owner starts it, and runs in that
// call to its first wait. An exception ends the routine and goes to the unobserved-error
// handler. A routine never started is simply dropped.
class Routine {
public:
    using promise_type = Detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool IsValid() const noexcept { return static_cast<bool>(_handle); }

private:
    friend class RoutineSet;
    friend promise_type;
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    Handle Release() noexcept { return std::exchange(_handle, {}); }

    Handle _handle;
};

// Names a started routine for StopRoutine. Ids are never reused, so a handle of a routine that
// has ended stops nothing; an empty handle (a routine that was refused) neither.
struct RoutineHandle {
    std::uint64_t id = 0;

    explicit operator bool() const noexcept { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

inline Routine Detail::RoutinePromise::get_return_object() noexcept {
    auto handle = Routine::Handle::from_promise(*this);
    self = handle;
    return Routine(handle);
}

} // namespace Engine
