#pragma once

#include <coroutine>

namespace Engine::Detail {

// A coroutine waiting in the scheduler's list until its test holds. The node lives inside the
// awaiter, that is in the waiting coroutine's frame; destroying the frame takes it off the list.
// A copy is a fresh node that is not waiting.
struct WaitNode {
    WaitNode() = default;
    WaitNode(const WaitNode&) noexcept {}
    WaitNode& operator=(const WaitNode&) noexcept { return *this; }
    ~WaitNode();

    // Adds the node to the scheduler's list; it resumes `waiting` in the first tick where
    // `isDue` gives true. isDue must not throw.
    void Enqueue(std::coroutine_handle<> waiting, bool (*due)(WaitNode&));

    std::coroutine_handle<> handle;
    bool (*isDue)(WaitNode& node) = nullptr;
    bool queued = false;
};

} // namespace Engine::Detail
