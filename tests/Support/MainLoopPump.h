#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "Engine/Tasks/MainLoopQueue.h"

namespace TestSupport {

// Pumps the main loop queue, as the frame would, until the condition holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Engine::MainLoopQueue::Main().Pump();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace TestSupport
