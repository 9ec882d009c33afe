#pragma once

#include <string>

#include "Engine/Scene/LoadSceneMode.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Loads the camp's visual scene (the evening one) and waits for the load.
class LoadCampVisualTask : public LoadingTask {
public:
    std::string SceneName_Evening = "Hub_Evening_Visual";
    // Configuration that nothing reads.
    std::string SceneName_ClearDay;
    std::string SceneName_Night;
    Engine::LoadSceneMode LoadSceneMode = Engine::LoadSceneMode::Single;

    Engine::Task<Result> Do() override;
};

} // namespace App
