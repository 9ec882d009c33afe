#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/SceneLoadOperation.h"
#include "Engine/Tasks/Detail/WaitNode.h"

namespace Engine {

// co_await on a scene load or unload: continues at once when it is done, otherwise resumes in
// the routine phase of the first frame that finds it done (loads complete at the end of a
// frame, so that is the next one). Awaiting a null operation (a scene the build does not hold)
// throws NullReferenceException in the awaiting coroutine.
class SceneOperationAwaiter : private Detail::WaitNode {
public:
    explicit SceneOperationAwaiter(std::shared_ptr<SceneLoadOperation> operation) : _operation(std::move(operation)) {}

    bool await_ready() const {
        if (!_operation) throw NullReferenceException("The awaited scene operation is null.");
        return _operation->IsDone();
    }
    void await_suspend(std::coroutine_handle<> waiting) { Enqueue(waiting, &Due); }
    void await_resume() const noexcept {}

private:
    static bool Due(WaitNode& node) { return static_cast<SceneOperationAwaiter&>(node)._operation->IsDone(); }

    std::shared_ptr<SceneLoadOperation> _operation;
};

inline SceneOperationAwaiter operator co_await(std::shared_ptr<SceneLoadOperation> operation) {
    return SceneOperationAwaiter(std::move(operation));
}

} // namespace Engine
