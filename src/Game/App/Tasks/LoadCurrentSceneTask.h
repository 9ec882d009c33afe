#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Reloads the active scene and waits for the load.
class LoadCurrentSceneTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
