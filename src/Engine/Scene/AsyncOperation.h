#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Engine {

class Scene;

// A scene load or unload in progress. It completes at the end of a frame (never inside the call
// that started it, unless that call ran between frames with SceneManager::LoadScene). A load whose
// activation is held waits at progress 0.9 until SetAllowSceneActivation(true), and holds back the
// operations queued after it.
class AsyncOperation final : public virtual Object {
public:
    bool IsDone() const noexcept { return _done; }
    // 0 when queued, 0.9 when loaded and waiting for activation, 1 when done.
    float Progress() const noexcept { return _progress; }
    bool AllowSceneActivation() const noexcept { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) noexcept { _allowActivation = allow; }
    // Done without effect: the scene source failed, or the scene to unload was gone.
    bool HasFailed() const noexcept { return _failed; }
    // The scene loaded or unloaded, once done (null when failed).
    std::shared_ptr<Engine::Scene> Scene() const { return _scene; }

    // Raised once, when done.
    Signal<AsyncOperation&> OnCompleted;

private:
    friend class SceneManager;

    bool _done = false;
    bool _failed = false;
    bool _allowActivation = true;
    float _progress = 0.0f;
    std::shared_ptr<Engine::Scene> _scene;
};

} // namespace Engine
