#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Scene/LoadSceneMode.h"
#include "Game/App/LoadingTask.h"

namespace Engine {
class ReadContext;
}

namespace App {

// Loads the build's scene after the active one and waits for the load. Nothing in the game
// releases a load held back from activating, so activateScene false is refused: a data error when
// the pipeline loads, and a failed task (nothing loaded) for a task set up so in code.
class LoadingNextSceneTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;

    void SetSceneMode(Engine::LoadSceneMode mode) noexcept { _sceneMode = mode; }
    void SetActivateScene(bool activate) noexcept { _activateScene = activate; }

    static void Register(Engine::TypeBuilder<LoadingNextSceneTask> type);
    void OnAfterDeserialize(const Engine::ReadContext& context) const;

private:
    Engine::LoadSceneMode _sceneMode = Engine::LoadSceneMode::Single;
    bool _activateScene = true;
};

} // namespace App
