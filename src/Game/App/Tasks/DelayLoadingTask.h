#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Waits a configured time of game time (it stretches with the time scale).
class DelayLoadingTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;

    float SecondsDelay() const noexcept { return _secondsDelay; }
    void SetSecondsDelay(float seconds) noexcept { _secondsDelay = seconds; }

    static void Register(Engine::TypeBuilder<DelayLoadingTask> type);

private:
    float _secondsDelay = 1.0f;
};

} // namespace App
