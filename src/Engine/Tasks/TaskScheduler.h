#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>

#include "Engine/Core/Delegate.h"

namespace Engine {

namespace Detail {
struct PromiseBase;
struct WaitNode;

// The scheduler's side of the coroutine types (Task, Routine, the awaitables).
void EnqueueWait(WaitNode& node);
void RemoveWait(WaitNode& node) noexcept;
// A task whose holder let go while it runs on; it destroys itself when it finishes.
void DetachTask(PromiseBase& promise) noexcept;
// Stops a coroutine: destroys its frame now, or marks it when it is running.
void CancelCoroutine(PromiseBase& promise) noexcept;
// Destroys a coroutine suspended at the current point (stop requested while it ran).
void DestroyStopped(PromiseBase& promise) noexcept;
// True while a stop destroys frames: tasks dropped meanwhile are stopped, not detached.
bool IsCancelling() noexcept;
// Called at a task's final suspension; gives what runs next.
std::coroutine_handle<> FinishTask(PromiseBase& promise) noexcept;
} // namespace Detail

// Resumes coroutines that wait for frames, delays or conditions, once per frame in the routine
// phase (it plugs itself into the frame with the first wait), and receives the failures nobody
// can observe. Main thread only. Waits are kept in one list in the order they began; a tick
// walks a reused copy, so it allocates nothing once the lists have grown.
class TaskScheduler {
public:
    using ErrorHandler = Action<std::exception_ptr>;

    // Failures of tasks nobody awaits (dropped or never awaited) and of routines go here.
    // An empty handler restores the default, which logs the failure as an error.
    static void SetUnobservedErrorHandler(ErrorHandler handler);
    static void ReportUnobservedError(std::exception_ptr error) noexcept;

    // Resumes every waiting coroutine whose wait is over, in the order the waits began; waits
    // that begin during the tick are first tested in the next one.
    static void Tick();

    static std::size_t WaitingCount() noexcept;
    static std::size_t DetachedCount() noexcept;

    // Stops every detached task, forgets every wait and restores the default error handler
    // (tests; also run when the runtime resets).
    static void Reset();
};

} // namespace Engine
