#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include "Engine/Core/Delegate.h"

namespace Engine {

// Hands work from any thread to the main thread. Post is thread-safe; Pump runs on the main
// thread, once per frame in the task-continuation phase, and runs, in posting order, what was
// posted before it started: actions posted while it runs wait for the next Pump. An empty Pump
// takes no lock and allocates nothing.
class MainLoopQueue {
public:
    // The queue the frame pumps; completions of the engine's asynchronous operations land here.
    static MainLoopQueue& Main();

    // Main thread: makes sure the frame (Runtime::Step) pumps Main() in its task phase, also
    // after a Runtime::Reset. Whatever starts background work that posts to Main() calls it.
    static void AttachToFrame();

    void Post(Action<> action);

    // Runs the posted actions and gives how many ran. An exception from an action reaches the
    // caller; the actions after it stay queued for the next Pump. A Pump from inside an action
    // does nothing.
    std::size_t Pump();

    std::size_t PendingCount() const;
    // Drops what is queued without running it (tests).
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Action<>> _pending;
    std::vector<Action<>> _running;
    std::atomic<std::size_t> _count{0};
    bool _pumping = false;
};

} // namespace Engine
