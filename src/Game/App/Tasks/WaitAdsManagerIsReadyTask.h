#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Waits, checking once a frame, until an ads manager exists. It waits without limit: a pipeline
// that lists it runs only from scenes that hold one.
class WaitAdsManagerIsReadyTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
