#pragma once

#include <coroutine>
#include <cstdint>

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Detail/WaitNode.h"

namespace Engine {

// co_await NextFrame() resumes in the routine phase of the next frame: a wait begun in frame N
// (in its updates, or in its routine phase) resumes in frame N + 1, whatever the time scale.
class NextFrame : private Detail::WaitNode {
public:
    NextFrame() = default;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
        _frame = Time::FrameCount();
        Enqueue(waiting, &Due);
    }
    void await_resume() const noexcept {}

private:
    static bool Due(WaitNode& node) { return Time::FrameCount() > static_cast<NextFrame&>(node)._frame; }

    std::int64_t _frame = 0;
};

} // namespace Engine
