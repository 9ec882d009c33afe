#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Sets the camp tutorial up from the game save's repository (its saved step, or the start).
// Runs after the camp scene has loaded: the camp context must exist.
class LoadTutorialDataTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
