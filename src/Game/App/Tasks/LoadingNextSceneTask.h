#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Scene/LoadSceneMode.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Loads the build's scene after the active one and waits for the load. With activation held
// back, the load completes only once something lets it activate.
class LoadingNextSceneTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;

    void SetSceneMode(Engine::LoadSceneMode mode) noexcept { _sceneMode = mode; }
    void SetActivateScene(bool activate) noexcept { _activateScene = activate; }

    static void Register(Engine::TypeBuilder<LoadingNextSceneTask> type);

private:
    Engine::LoadSceneMode _sceneMode = Engine::LoadSceneMode::Single;
    bool _activateScene = true;
};

} // namespace App
