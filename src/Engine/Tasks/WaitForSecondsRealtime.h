#pragma once

#include <coroutine>

#include "Engine/Core/Time.h"
#include "Engine/Tasks/WaitForSeconds.h"

namespace Engine {

// co_await WaitForSecondsRealtime(s) waits s seconds of unscaled frame time (Time::UnscaledTime):
// it runs on while the time scale is 0. Otherwise as WaitForSeconds: a delay of 0 or less
// continues at once, and the object can be awaited again.
class WaitForSecondsRealtime : private Detail::WaitNode {
public:
    explicit WaitForSecondsRealtime(float seconds) noexcept : _seconds(seconds) {}

    float Seconds() const noexcept { return _seconds; }

    bool await_ready() const noexcept { return !(_seconds > 0.0f); }
    void await_suspend(std::coroutine_handle<> waiting) {
        _start = Time::UnscaledTime();
        Enqueue(waiting, &Due);
    }
    void await_resume() const noexcept {}

private:
    static bool Due(WaitNode& node) {
        auto& self = static_cast<WaitForSecondsRealtime&>(node);
        return Detail::DelayReached(static_cast<double>(Time::UnscaledTime()) - self._start, self._seconds);
    }

    float _seconds;
    double _start = 0.0;
};

} // namespace Engine
