#include "Engine/Tasks/MainLoopQueue.h"

#include <iterator>
#include <utility>

#include "Engine/Core/Runtime.h"

namespace Engine {
namespace {

// The runtime service that pumps the main queue in the frame's task phase; Runtime::Reset
// drops it, and the next AttachToFrame makes it again.
class FramePump {
public:
    FramePump() { Runtime::Hooks().OnTasks.Subscribe(Action<>::Bind<&FramePump::Pump>(this)); }
    ~FramePump() { Runtime::Hooks().OnTasks.Unsubscribe(Action<>::Bind<&FramePump::Pump>(this)); }
    FramePump(const FramePump&) = delete;
    FramePump& operator=(const FramePump&) = delete;

private:
    void Pump() { MainLoopQueue::Main().Pump(); }
};

} // namespace

MainLoopQueue& MainLoopQueue::Main() {
    static MainLoopQueue queue;
    return queue;
}

void MainLoopQueue::AttachToFrame() { Runtime::GetService<FramePump>(); }

void MainLoopQueue::Post(Action<> action) {
    if (!action) return;
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
    _count.store(_pending.size(), std::memory_order_release);
}

std::size_t MainLoopQueue::Pump() {
    if (_pumping || _count.load(std::memory_order_acquire) == 0) return 0;
    _pumping = true;
    {
        std::lock_guard lock(_mutex);
        // Both buffers keep their capacity, so a steady flow of posts stops allocating.
        _running.swap(_pending);
        _count.store(0, std::memory_order_release);
    }
    std::size_t ran = 0;
    try {
        for (; ran < _running.size(); ++ran) _running[ran]();
    } catch (...) {
        // Keep the actions that did not run, ahead of anything posted meanwhile.
        std::lock_guard lock(_mutex);
        _pending.insert(_pending.begin(), std::make_move_iterator(_running.begin() + static_cast<std::ptrdiff_t>(ran) + 1),
                        std::make_move_iterator(_running.end()));
        _count.store(_pending.size(), std::memory_order_release);
        _running.clear();
        _pumping = false;
        throw;
    }
    _running.clear();
    _pumping = false;
    return ran;
}

std::size_t MainLoopQueue::PendingCount() const { return _count.load(std::memory_order_acquire); }

void MainLoopQueue::Clear() {
    std::lock_guard lock(_mutex);
    _pending.clear();
    _count.store(0, std::memory_order_release);
}

} // namespace Engine
