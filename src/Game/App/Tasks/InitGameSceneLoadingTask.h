#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Checks that the loaded scenes hold a gameplay composition root; a missing one is only logged.
class InitGameSceneLoadingTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
