#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"

namespace Engine {

// The completion of an asynchronous engine operation (a file read or write, a web request).
// The work runs on a worker thread; the result is set on the main thread (through
// MainLoopQueue::Main), so IsDone, Result and the callbacks are main-thread only.
// An awaiter checks IsDone and otherwise registers its resumption with Then.
template <class T>
class AsyncResult : public Object {
public:
    using Callback = Action<const T&>;

    bool IsDone() const noexcept { return _result.has_value(); }

    const T& Result() const {
        if (!_result) throw InvalidOperationException("The operation has not finished.");
        return *_result;
    }

    // Runs the callback with the result when the operation finishes, in the order given;
    // at once when it has finished already.
    void Then(Callback callback) {
        if (!callback) return;
        if (_result) {
            callback(*_result);
            return;
        }
        _callbacks.push_back(std::move(callback));
    }

    // Main thread. Sets the result once and runs the waiting callbacks; an exception from one
    // stops the rest and reaches the caller.
    void Complete(T result) {
        if (_result) throw InvalidOperationException("The operation has finished already.");
        _result.emplace(std::move(result));
        auto callbacks = std::move(_callbacks);
        _callbacks.clear();
        for (const Callback& callback : callbacks) callback(*_result);
    }

private:
    std::optional<T> _result;
    std::vector<Callback> _callbacks;
};

template <class T>
using AsyncResultPtr = std::shared_ptr<AsyncResult<T>>;

} // namespace Engine
