#pragma once

#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Lets a held scene load of the scene service activate, then gives it a frame.
class ActivateLoadedSceneTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;

    static void Register(Engine::TypeBuilder<ActivateLoadedSceneTask> type);

private:
    // Configuration that nothing reads.
    std::string _sceneName;
};

} // namespace App
