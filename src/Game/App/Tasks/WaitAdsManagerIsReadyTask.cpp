/*
 * Holds up loading until the ads manager reports ready or the configured time runs out.
 */
#include "Game/App/Tasks/WaitAdsManagerIsReadyTask.h"

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/WaitUntil.h"
#include "Game/Ads/AdsManager.h"

namespace App {

static const Engine::TypeRegistration<WaitAdsManagerIsReadyTask> s_type{"App::WaitAdsManagerIsReadyTask"};

void WaitAdsManagerIsReadyTask::Register(Engine::TypeBuilder<WaitAdsManagerIsReadyTask> type) {
    type.Base<LoadingTask>().Field("timeoutSeconds", &WaitAdsManagerIsReadyTask::_timeoutSeconds);
}

Engine::Task<Result> WaitAdsManagerIsReadyTask::Do() {
    const float timeout = _timeoutSeconds;
    const float start = Engine::Time::GameTime();
    // With start at 3 s and a timeout of 10 s, the wait ends at the first check at or after 13 s.
    co_await Engine::WaitUntil([start, timeout] {
        return Game::Ads::AdsManager::Ready() || Engine::Time::GameTime() - start >= timeout;
    });
    // The wait ends for either reason, so readiness is asked again; a manager that is ready by now
    // counts as success even at the limit.
    if (!Game::Ads::AdsManager::Ready())
        co_return Result::Fail(fmt::format("The ads manager is not ready after {0} s", timeout));
    co_return Result::Success();
}

} // namespace App
