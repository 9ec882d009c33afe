#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Waits, checking once a frame, until an ads manager exists, at most `timeoutSeconds` of game
// time (DEFAULT_TIMEOUT_SECONDS when not configured); after that it fails, so a scene without an
// ads manager cannot hold the loading screen for ever.
class WaitAdsManagerIsReadyTask : public LoadingTask {
public:
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 10.0f;

    Engine::Task<Result> Do() override;

    float TimeoutSeconds() const noexcept { return _timeoutSeconds; }
    void SetTimeoutSeconds(float seconds) noexcept { _timeoutSeconds = seconds; }

    static void Register(Engine::TypeBuilder<WaitAdsManagerIsReadyTask> type);

private:
    float _timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
};

} // namespace App
