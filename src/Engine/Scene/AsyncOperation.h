#pragma once

#include <memory>

#include "Engine/Tasks/AsyncResult.h"

namespace Engine {

class Scene;

// A scene load or unload in progress; its result is the scene loaded or unloaded (null when it
// failed). It completes at the end of a frame, never inside the call that started it. A load
// whose activation is held waits at progress 0.9 until SetAllowSceneActivation(true), and holds
// back the operations queued after it. Await it like any operation: IsDone(), Then(callback).
class AsyncOperation final : public AsyncResult<std::shared_ptr<Scene>> {
public:
    // 0 when queued, 0.9 when loaded and waiting for activation, 1 when done.
    float Progress() const noexcept { return _progress; }
    bool AllowSceneActivation() const noexcept { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) noexcept { _allowActivation = allow; }
    // Done without effect: the scene source failed, or the scene to unload was gone.
    bool HasFailed() const noexcept { return _failed; }

private:
    friend class SceneManager;

    bool _failed = false;
    bool _allowActivation = true;
    float _progress = 0.0f;
};

} // namespace Engine
