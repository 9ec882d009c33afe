#pragma once

#include <string>

#include "Engine/Scene/LoadSceneMode.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Loads a scene by name and waits for the load; a single load is recorded as the current
// scene. The scene service writes SceneName before it runs a level pipeline; the asset is
// shared, so the name stays until the next write.
class LoadSceneIndexTask : public LoadingTask {
public:
    std::string SceneName;
    Engine::LoadSceneMode LoadSceneMode = Engine::LoadSceneMode::Single;

    Engine::Task<Result> Do() override;
};

} // namespace App
