#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "Engine/Tasks/Detail/WaitNode.h"

namespace Engine {

// co_await WaitUntil(predicate) continues at once when the predicate holds, and otherwise tests
// it once per frame, in the routine phase, resuming in the first frame where it holds. An
// exception from the predicate ends the wait and is thrown in the awaiting coroutine.
template <class Predicate>
class WaitUntil : private Detail::WaitNode {
public:
    explicit WaitUntil(Predicate predicate) : _predicate(std::move(predicate)) {}

    bool await_ready() { return static_cast<bool>(_predicate()); }
    void await_suspend(std::coroutine_handle<> waiting) { Enqueue(waiting, &Due); }
    void await_resume() {
        if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
    }

private:
    static bool Due(WaitNode& node) noexcept {
        auto& self = static_cast<WaitUntil&>(node);
        try {
            return static_cast<bool>(self._predicate());
        } catch (...) {
            self._error = std::current_exception();
            return true;
        }
    }

    Predicate _predicate;
    std::exception_ptr _error;
};

template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

} // namespace Engine
