#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Initialises the platform's online services. The one task whose failure is a failed result:
// the run goes on without the services.
class InitializeServicesTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
