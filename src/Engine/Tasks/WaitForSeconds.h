#pragma once

#include <coroutine>

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Detail/WaitNode.h"

namespace Engine {

namespace Detail {
// Sums of float frame deltas fall a hair short of the delay they add up to; within 1e-5 of it
// counts as reached (the same rule as the fixed steps).
inline bool DelayReached(double elapsed, double seconds) { return elapsed + seconds * 1e-5 >= seconds; }
} // namespace Detail

// co_await WaitForSeconds(s) waits s seconds of game time: it resumes in the first frame whose
// scaled time since the wait began has reached s, so it stands still while the time scale is 0.
// A delay of 0 or less (or NaN) continues at once, without leaving the call.
// The object can be kept and awaited again; each await is a new wait.
class WaitForSeconds : private Detail::WaitNode {
public:
    explicit WaitForSeconds(float seconds) noexcept : _seconds(seconds) {}

    float Seconds() const noexcept { return _seconds; }

    bool await_ready() const noexcept { return !(_seconds > 0.0f); }
    void await_suspend(std::coroutine_handle<> waiting) {
        _start = Time::GameTime();
        Enqueue(waiting, &Due);
    }
    void await_resume() const noexcept {}

private:
    static bool Due(WaitNode& node) {
        auto& self = static_cast<WaitForSeconds&>(node);
        return Detail::DelayReached(static_cast<double>(Time::GameTime()) - self._start, self._seconds);
    }

    float _seconds;
    double _start = 0.0;
};

} // namespace Engine
